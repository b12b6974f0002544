/*
 * Boots the game and follows the guide bubble in its two roles: showing a level's numbered title,
 * and showing a guide text on request. The bubble is looked up on the game top layer, so tests
 * step frames until it turns up there. UIManager also keeps the title node, which stays registered
 * when the bubble changes placement and is dropped once the bubble is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/play/TriggerEvent.h"
#include "tests/harness/GameHarness.h"
#include "ui/guide/GameGuide.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {
namespace {

using HomeUI::GameGuide;
using HomeUI::UIManager;

// The guide bubble on the real game top layer of a booted game.
class GameGuideTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(h.Boot()); }
    // Looks at the layer's first child alone; the result is null when the layer is missing or that
    // child is no guide.
    GameGuide* Shown() const {
        Engine::Node* layer = UIManager::GetGameTopLayer();
        Engine::Node* first = layer ? layer->Child(0) : nullptr;
        return first ? first->GetComponent<GameGuide>() : nullptr;
    }
    GameHarness h;
};

TEST_F(GameGuideTest, ABrainLevelStartsOnlyAfterItsNumberedTitleHasAppeared) {
    // The frames are stepped by the test itself, so it can catch the moment when the bubble is up
    // and the level is still null.
    ASSERT_TRUE(h.GetBoot().StartLevel(1, 2));
    GameGuide* guide = nullptr;
    for (int i = 0; i < 240 && !guide; ++i) {
        h.Step();
        guide = Shown();
    }
    ASSERT_TRUE(guide);
    const std::string title = guide->_textTopLeft->Text();
    // rfind from position 0 tests for a prefix. "No.2 " is five characters long, so a longer
    // string has a title behind the number.
    EXPECT_EQ(title.rfind("No.2 ", 0), 0u) << title;
    EXPECT_GT(title.size(), 5u) << "the level's title follows the number";
    EXPECT_TRUE(guide->_tfTopLeft->ActiveSelf());
    EXPECT_EQ(h.Level(), nullptr) << "the level waits for the title";
    for (int i = 0; i < 240 && !h.Level(); ++i) h.Step();
    ASSERT_TRUE(h.Level());
    EXPECT_TRUE(guide->IsShown());
    EXPECT_EQ(UIManager::GetGameTitleTransform(), guide->_textTopLeft->GetNode());
    UIManager::OnEscapeCallback();
    h.StepSeconds(0.5);
    EXPECT_EQ(Shown(), guide) << "the back key never closes it";
}

TEST_F(GameGuideTest, AGuideTextReusesTheBubbleInItsTopPlacement) {
    ASSERT_TRUE(h.StartLevel(1, 2));
    h.StepSeconds(0.5);
    GameGuide* guide = Shown();
    ASSERT_TRUE(guide);
    Bean::TriggerEvent e;
    e._contentId = "Hold on";
    int calls = 0;
    h.MainUi()->OnShowGameGuide(e, nullptr, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "at once, as the bubble is already there";
    h.StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), guide);
    EXPECT_EQ(guide->_textTop->Text(), "Hold on");
    EXPECT_TRUE(guide->_tfTop->ActiveSelf());
    EXPECT_FALSE(guide->_tfTopLeft->ActiveSelf());
    EXPECT_EQ(UIManager::GetGameTitleTransform(), guide->_textTopLeft->GetNode()) << "still the hidden title node";
}

TEST_F(GameGuideTest, ANewBubbleCallsOnWhenItHasAppearedAndForgetsTheTitleWhenGone) {
    int calls = 0;
    GameGuide::Open(UIManager::GetGameTopLayer(), "Look up", false, [&calls] { ++calls; });
    h.Step(2);
    GameGuide* guide = Shown();
    ASSERT_TRUE(guide);
    // Two frames put the bubble on the layer but do not finish its appearing, so the callback is
    // still due. A reused bubble calls back at once.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(guide->_tfBottom->ActiveSelf());
    h.StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(UIManager::GetGameTitleTransform());
    UIManager::ClearGameTopLayer();
    h.Step(2);
    EXPECT_EQ(UIManager::GetGameTitleTransform(), nullptr);
}

}  // namespace
}  // namespace Torvane::Test
