/*
 * Boots the whole game through GameHarness and walks the home screens with injected fingers and
 * keys, so that a press passes through input, button and main UI before its effect is checked. A
 * test has to call Boot first, since node lookups go through the booted engine's scene. The waits
 * after a press give the screens time to change before they are read. Progress lives in the
 * harness's data folder, which is how one test can boot a second time and still see an earlier
 * win.
 */
#include <gtest/gtest.h>

#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameControl.h"
#include "tests/harness/GameHarness.h"
#include "ui/home/HomeItem.h"
#include "ui/home/HomeList.h"
#include "ui/home/ChapterItem.h"

namespace Torvane::Test {
namespace {

using Engine::Node;

// The start scene's home screens, driven by taps as a player drives them.
class HomeFlowTest : public ::testing::Test {
protected:
    // The path is appended as it is, so an empty one asks for the home root itself; the first test
    // uses that to see the home screens hidden.
    Node* Find(const std::string& path) { return h.GetBoot().GetEngine().GetScene().Root()->Find("Start/UI/Home/" + path); }
    void Tap(Node* n) {
        // A failed assertion leaves this helper, not the calling test: the failure is recorded and
        // the test goes on.
        ASSERT_TRUE(n && n->ActiveInHierarchy());
        Engine::Vec2 at = n->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        Engine::Input::InjectFingerDown(0, at);
        h.Step(2);
        Engine::Input::InjectFingerUp(0, at);
        h.Step(2);
    }
    void Press(Engine::KeyCode key) {
        // Down and up are separated by a step so that they fall into different frames.
        h.KeyDown(key);
        h.Step();
        h.KeyUp(key);
        h.Step();
    }
    Node* Focused() const { return Engine::FocusNavigator::Current()->Focused(); }
    GameHarness h;
};

TEST_F(HomeFlowTest, StartPlaysTheSavedLevelAndTheListOpensOnlyOpenLevels) {
    ASSERT_TRUE(h.Boot());
    h.StepSeconds(0.2);
    Node* page = Find("HomePage");
    ASSERT_TRUE(page && page->ActiveInHierarchy());
    Tap(Find("HomePage/Levels"));
    h.StepSeconds(0.3);
    EXPECT_FALSE(page->ActiveInHierarchy());
    auto* list = Find("HomeList")->GetComponent<HomeUI::HomeList>();
    ASSERT_TRUE(list->GetNode()->ActiveInHierarchy());
    HomeUI::ChapterItem* chapter = list->GetChapterItem(1);
    ASSERT_TRUE(chapter);
    // Nothing is passed in a fresh data folder, so index 0 is the one open level and index 3 lies
    // beyond it.
    Tap(chapter->Item(3)->GetNode());  // locked
    h.StepSeconds(0.5);
    EXPECT_FALSE(h.Game()->IsControlActive());
    Tap(Find("HomeList/Top/Back"));
    EXPECT_TRUE(page->ActiveInHierarchy());
    // Start takes no choice of level. With no progress saved it leads to index 0, and the refused
    // tap on index 3 must not have changed that.
    Tap(Find("HomePage/Start"));
    h.StepSeconds(2.0);
    EXPECT_TRUE(h.Game()->IsControlActive());
    EXPECT_FALSE(Find("")->ActiveSelf()) << "the home screens hide while a level is on screen";
    EXPECT_EQ(h.MainUi()->CurrentLevel(), 0);
}

TEST_F(HomeFlowTest, AWinIsKeptAcrossARestart) {
    // A result of 0 means the replay ended as a success, so the win is saved before the second
    // boot reads the folder.
    ASSERT_EQ(h.RunReplay(1, "001", TORVANE_TEST_DIR "/replays/brain-001.solution.json", 120 * 60), 0);
    ASSERT_TRUE(h.Boot());  // a new run on the same data folder
    h.StepSeconds(0.2);
    h.MainUi()->OnClickShowLevels();
    h.StepSeconds(0.3);
    HomeUI::ChapterItem* chapter = Find("HomeList")->GetComponent<HomeUI::HomeList>()->GetChapterItem(1);
    ASSERT_TRUE(chapter);
    const std::string art = "Assets/Prefabs/ui/home/Art/";
    // One win moves the frontier from index 0 to index 1: the first is passed, the second is
    // current and shows its number, the third stays locked.
    EXPECT_EQ(chapter->Item(0)->Picture(), art + "BrainPassed.shape");
    EXPECT_EQ(chapter->Item(1)->Picture(), art + "BrainCurrent.shape");
    EXPECT_TRUE(chapter->Item(1)->IsNumberShown());
    EXPECT_EQ(chapter->Item(2)->Picture(), art + "Locked.shape");
}

TEST_F(HomeFlowTest, KeysMoveTheFocusFromStartAndIntoTheLevelList) {
    ASSERT_TRUE(h.Boot());
    h.StepSeconds(0.2);
    Press(Engine::KeyCode::DownArrow);  // the first key shows the focus where it starts
    EXPECT_EQ(Focused(), Find("HomePage/Start"));
    Press(Engine::KeyCode::DownArrow);
    EXPECT_EQ(Focused(), Find("HomePage/Levels"));
    Press(Engine::KeyCode::Return);
    h.StepSeconds(0.3);
    auto* list = Find("HomeList")->GetComponent<HomeUI::HomeList>();
    ASSERT_TRUE(list->GetNode()->ActiveInHierarchy());
    HomeUI::ChapterItem* chapter = list->GetChapterItem(1);
    // No level has been played here, so the focus falls on index 0, and Return then starts that
    // level.
    EXPECT_EQ(Focused(), chapter->Item(0)->GetNode()) << "the list's focus starts on the level last played";
    Press(Engine::KeyCode::Return);
    h.StepSeconds(2.0);
    EXPECT_TRUE(h.Game()->IsControlActive());
}

}  // namespace
}  // namespace Torvane::Test
