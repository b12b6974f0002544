/*
 * Runs small JSON levels through the game control and checks the course of a level: loading,
 * start, pause and resume, win or loss, and replacement or removal. A test writes level files
 * under a short name, shows that level, drives it through Root() or gc, and reads the effects from
 * the recording UI objects, the cameras and the log. Simulated time is advanced by Step and
 * StepSeconds, so delays such as the 0.8 s before a result is handed over are checked by stepping
 * to just before and just after them. Files, banner and debug settings have to be in place before
 * the level is shown or the control's node activated.
 */
#include <gtest/gtest.h>

#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "game/catalogue/ResConfig.h"
#include "game/play/CameraUtil.h"
#include "game/play/LevelPhysics.h"
#include "tests/play/PlayFixture.h"
#include "tests/play/RecordingRescue.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Vec2;

namespace {

// Smallest level that can start: one cat to play and one object that counts stops and recovers.
// Tests find them by the paths "Cats/Red" and "Box", so renaming a node here breaks those lookups.
const char* kOneCat = R"({"name": "Level", "components": [{"type": "RecordingRescue"}],
  "children": [
    {"name": "Cats", "children": [{"name": "Red", "transform": {"position": [-5, 0]}, "components": [{"type": "FakeCat"}]}]},
    {"name": "Box", "components": [{"type": "CountingObs"}]}
  ]})";

class GameControlTest : public PlayFixture {
protected:
    // Null if the level's root carries another script, so it suits only levels whose root
    // component is RecordingRescue.
    RecordingRescue* Rec() { return dynamic_cast<RecordingRescue*>(Root()); }
};

struct ScreenCase {
    int w, h, banner;
    float size;
};

TEST(CameraUtilTest, FitsTheWholePlayFieldOnAnyScreen) {
    // A size is half the visible height in units of 100 pixels, and the larger of two needs wins.
    // At 4:3 the width decides: 19.2 / (1024 / 768) / 2 = 7.2. At 21:9 the height decides: 10.8 /
    // 2 = 5.4. With a 150 pixel banner the height becomes 1230, which gives 6.15.
    const ScreenCase cases[] = {
        {1920, 1080, 0, 5.4f},     // the design aspect
        {1024, 768, 0, 7.2f},      // 4:3: the full 19.2 width, more height
        {2520, 1080, 0, 5.4f},     // 21:9: the full 10.8 height, more width
        {1920, 1080, 150, 6.15f},  // a banner adds its height
    };
    for (const auto& c : cases) {
        float a = static_cast<float>(c.w) / static_cast<float>(c.h);
        float s = Util::CameraUtil::GetCameraSize(a, 1920, 1080.0f + static_cast<float>(c.banner));
        EXPECT_NEAR(s, c.size, 1e-4) << c.w << "x" << c.h << " banner " << c.banner;
        // The field must fit in both directions. In several cases one of them fits exactly, so the
        // small margin keeps float rounding from failing the comparison.
        EXPECT_GE(2 * s * a + 1e-4, 19.2f);
        EXPECT_GE(2 * s + 1e-4, (1080.0f + static_cast<float>(c.banner)) / 100);
    }
}

TEST_F(GameControlTest, CamerasFollowTheScreenAndTheBanner) {
    NativeBridge::NativeBridgeManager::SetDesktopBanner(150);
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    ASSERT_TRUE(gc->IsPlaying());
    EXPECT_NEAR(camera->OrthographicSize(), 6.15f, 1e-4);
    EXPECT_NEAR(maskCamera->OrthographicSize(), 6.15f, 1e-4);
    // The 150 pixel banner adds 1.5 units of height. Moving the camera down by half of that puts
    // the whole extra strip at the bottom and keeps the field where it was.
    EXPECT_NEAR(camera->GetNode()->LocalPosition().y, -0.75f, 1e-5) << "centred above the banner";
    EXPECT_EQ(camera->GetNode()->LocalPosition().z, -10) << "z kept";
    EXPECT_TRUE(gc->IsShowBannerState());

    Engine::Screen::SetSize(1024, 768);
    Step();
    // At 4:3 the width decides: 9.6 / 1.333 = 7.2, more than the 6.15 that the height with its
    // banner needs.
    EXPECT_NEAR(camera->OrthographicSize(), 9.6f / (1024.0f / 768.0f), 1e-4) << "a resize recomputes";
}

TEST_F(GameControlTest, PausingWithoutABannerNeverShowsOne) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    // Drops the calls made while the level was shown, so that the comparison sees just the pause
    // and the recover.
    mainUi.calls.clear();
    gc->OnPauseGame();
    gc->OnRecoverGame();
    EXPECT_EQ(mainUi.calls, (std::vector<std::string>{"Banner(false)"}));
}

TEST_F(GameControlTest, LevelStartsWhenTheMarkerHasLoaded) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    ASSERT_NE(Root(), nullptr);
    EXPECT_TRUE(gc->IsControlActive());
    auto* cat = Level("Cats/Red")->GetComponent<FakeCat>();
    // The level's one cat becomes the player without a switch, receives the input, and carries the
    // marker as a child of its node.
    EXPECT_EQ(Root()->curPlayer, cat);
    EXPECT_EQ(cat->GetKeyboardInput(), input);
    ASSERT_NE(Root()->GetPlayerFlag(), nullptr);
    EXPECT_EQ(Root()->GetPlayerFlag()->Parent(), cat->GetNode());
}

TEST_F(GameControlTest, MissingMarkerLeavesTheLevelUnstarted) {
    // Unparsable JSON at the marker's path makes its load fail. It is written before ShowLevel,
    // since showing the level is what asks for the marker.
    content.Write("Assets/Prefabs/flag/PlayerFlag.prefab", "{ broken");
    WriteLevel("a", kOneCat);
    std::vector<std::string> lines;
    auto id = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { lines.push_back(m.text); });
    ShowLevel("a");
    Engine::Log::RemoveReceiver(id);
    EXPECT_FALSE(gc->IsPlaying());
    bool logged = false;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the log line.
    for (auto& l : lines) logged = logged || l.rfind("-------LoadRes :  PlayerFlag , ", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(GameControlTest, MissingOrBrokenLevelFilesAreLoggedAndTheLevelRuns) {
    // Both expected pieces must occur somewhere in the log collected while the level is shown;
    // their order does not matter.
    struct Case {
        std::string triggers, text, expect1, expect2;
    };
    const Case cases[] = {
        {"", "", "no found text", "no found GameAsset"},
        {R"({"_triggerBeans": [{"_triggerType": "zero"}]})", R"({"en": {}})", "no found GameAsset", "_triggerType"},
        {R"({"_triggerBeans": [], "extra": 1})", "[1, 2]", "no found text", "extra"},
        // A text file that does not parse says which file, where and why.
        {"", "{\n  \"en\": {\n    \"text1\": \"Hi\",\n  }\n}", "text.json", "line 4, column 3: syntax error"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh name per case (m0, m1, ...) keeps the files of one case apart from those of the
        // others, and lets the log check tie a message to its level.
        std::string res = "m";
        res += std::to_string(n++);
        WriteLevel(res, kOneCat, c.triggers, c.text);
        std::string all;
        auto id = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { all += m.text + "\n"; });
        ShowLevel(res);
        Engine::Log::RemoveReceiver(id);
        EXPECT_TRUE(gc->IsPlaying()) << res;
        EXPECT_EQ(gc->GetGameAsset() == nullptr, true) << res;
        EXPECT_NE(all.find(c.expect1), std::string::npos) << res << ": " << all;
        EXPECT_NE(all.find(c.expect2), std::string::npos) << res << ": " << all;
        EXPECT_NE(all.find("Brain , " + res), std::string::npos) << "type and res name: " << all;
    }
}

TEST_F(GameControlTest, StopTwicePausesOnceAndRecoverWhileRunningResumesAgain) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    auto* box = Level("Box")->GetComponent<CountingObs>();
    Root()->StopAllState();
    Root()->StopAllState();
    EXPECT_EQ(box->stops, 1);
    EXPECT_FALSE(gc->IsPlaying());
    EXPECT_EQ(Game::LevelPhysics::Gravity(), Vec2(0, 0));
    // Stopping is guarded against repeats but recovering is not: Box sees one stop and two
    // recovers. An object in a level must therefore cope with a recover that has no stop before
    // it.
    Root()->RecoverAllState();
    Root()->RecoverAllState();
    EXPECT_EQ(box->recovers, 2);
    EXPECT_TRUE(gc->IsPlaying());
    EXPECT_EQ(Game::LevelPhysics::Gravity(), Vec2(0, -9.8f));
}

TEST_F(GameControlTest, OneResultPerLevelHandedOverAfterPointEightSeconds) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    const double won = Engine::Time::TimeSinceStart();
    Root()->OnGamePass();
    Root()->OnGamePass();
    EXPECT_FALSE(controlUi.panelShown) << "the panel hides at once";
    // 0.7 s is short of the 0.8 s delay and another 0.2 s is past it, so the two checks enclose
    // the hand-over. The 2 s at the end would reveal a second one from the repeated OnGamePass.
    StepSeconds(0.7);
    EXPECT_EQ(mainUi.gameOvers, 0);
    StepSeconds(0.2);
    ASSERT_EQ(mainUi.gameOvers, 1);
    EXPECT_TRUE(mainUi.lastSuccess);
    EXPECT_NEAR(mainUi.gameOverTime - won, 0.8, 0.01);
    StepSeconds(2);
    EXPECT_EQ(mainUi.gameOvers, 1);
}

TEST_F(GameControlTest, ALossIsReportedOnceWithItsCauseAndRunsNoGamePassTrigger) {
    WriteLevel("a", kOneCat, R"({"_triggerBeans": [{"_triggerType": 3}]})");
    ShowLevel("a");
    Root()->OnGameFail("Spikes");
    // The second failure comes while the first is waiting to be handed over. It must neither add a
    // result nor replace the cause "Spikes".
    Root()->OnGameFail("Guard");
    StepSeconds(1);
    ASSERT_EQ(mainUi.gameOvers, 1);
    EXPECT_FALSE(mainUi.lastSuccess);
    EXPECT_EQ(mainUi.lastObs, "Spikes");
    EXPECT_TRUE(Rec()->ended.empty()) << "no game-pass trigger on a loss";
    // The game-pass trigger is still in the list, since a loss neither runs nor removes it.
    EXPECT_EQ(gc->WorkingTriggers().size(), 1u);
}

TEST_F(GameControlTest, GamePassTriggerWithoutEventsKeepsTheHandOverAndIsRemoved) {
    // The two triggers differ only in _size, which serves as a tag. The first leaves it out and
    // reads as 0, so an ended size of 0 rather than 9 shows which of them ran.
    WriteLevel("a", kOneCat, R"({"_triggerBeans": [{"_triggerType": 3}, {"_triggerType": 3, "_size": 9}]})");
    ShowLevel("a");
    const double won = Engine::Time::TimeSinceStart();
    Root()->OnGamePass();
    ASSERT_EQ(Rec()->ended.size(), 1u);
    EXPECT_EQ(Rec()->ended[0].size, 0) << "the first game-pass trigger";
    EXPECT_EQ(gc->WorkingTriggers().size(), 1u) << "removed: it does not repeat";
    StepSeconds(1);
    ASSERT_EQ(mainUi.gameOvers, 1);
    EXPECT_NEAR(mainUi.gameOverTime - won, 0.8, 0.01);
}

TEST_F(GameControlTest, GamePassTriggerWithEventsRunsThemThenHandsOver) {
    WriteLevel("a", kOneCat,
               R"({"_triggerBeans": [{"_triggerType": 3, "_events": [{"_eventType": 0, "_contentId": "bye"}]}]})");
    ShowLevel("a");
    Root()->OnGamePass();
    // WriteLevel got no text argument here, and the dialog receives the _contentId itself.
    EXPECT_EQ(mainUi.plotTexts, (std::vector<std::string>{"bye"}));
    // Well past the usual 0.8 s, so a hand-over that ignored the open dialog would have happened
    // by now.
    StepSeconds(2);
    EXPECT_EQ(mainUi.gameOvers, 0) << "waits for the dialog";
    mainUi.ClosePlot();
    EXPECT_FALSE(gc->IsPlaying()) << "closing the dialog does not resume a won level";
    StepSeconds(1);
    EXPECT_EQ(mainUi.gameOvers, 1);
}

TEST_F(GameControlTest, HintButtonWigglesAfterSevenSecondsOfRunningPlay) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    StepSeconds(5);
    // Ten seconds pass before the check but only the first five count. The 2.1 s after the recover
    // bring the running time to 7.1 s, just over the limit.
    Root()->StopAllState();
    StepSeconds(5);
    Root()->RecoverAllState();
    EXPECT_FALSE(controlUi.tipAnimation) << "stopped time does not count";
    StepSeconds(2.1);
    EXPECT_TRUE(controlUi.tipAnimation);
}

TEST_F(GameControlTest, FloorStyleDressesThePlayField) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    for (int style : {0, 3}) {
        database::UIData::SaveGameFloorType(style);
        // The type is saved first and announced second; the step then gives the play field a frame
        // to change before it is checked.
        Config::ResConfig::OnGameFloorTypeChange();
        Step();
        Engine::Node* adorn = gc->GetAdornTf();
        // The expected colour is parsed from the same table the game uses, so editing a colour
        // there does not break the test.
        Engine::Color bg;
        Engine::Color::TryParseHtml(Config::ResConfig::GAME_BG_COLOR[static_cast<size_t>(style)], bg);
        EXPECT_EQ(camera->BackgroundColor(), bg);
        if (style == 0) {
            EXPECT_EQ(adorn->ChildCount(), 0u);
        } else {
            ASSERT_EQ(adorn->ChildCount(), 1u);
            EXPECT_EQ(adorn->Child(0)->Name(), "Adorn3");
            EXPECT_TRUE(adorn->Child(0)->ActiveSelf());
            float x = adorn->Child(0)->LocalPosition().x;
            EXPECT_GE(x, -4.5f);
            EXPECT_LE(x, 4.5f);
        }
    }
}

TEST_F(GameControlTest, ANewLevelDestroysThePreviousOneFirst) {
    // Level a leaves two things for the change of level to undo: a cover that is showing, and a 5
    // s camera tour that has barely begun when level b arrives.
    WriteLevel("a", R"({"name": "LevelA", "components": [{"type": "RecordingRescue", "_FrontCover": {"ref": "Cover"}}],
      "children": [{"name": "Cover", "active": false},
                   {"name": "Red", "components": [{"type": "FakeCat"}]}, {"name": "T"}]})",
               R"({"_triggerBeans": [{"_triggerType": 0, "_events": [{"_eventType": 3,
                  "_cameraFocusBeans": [{"_targetName": "T", "_animationTime": 5, "_cameraSize": 2}]}]}]})");
    WriteLevel("b", kOneCat);
    ShowLevel("a");
    Engine::Node* cover = gc->_frontCover.Get();
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_EQ(cover->ChildCount(), 1u);
    EXPECT_TRUE(gc->IsCameraAnimating());
    ShowLevel("b");
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(cover->ChildCount(), 0u);
    // Checked with no step after ShowLevel: the old level has already left the parent, and its one
    // child is the new level.
    EXPECT_EQ(gc->GameTf->ChildCount(), 1u);
    EXPECT_EQ(gc->GameTf->Child(0)->Name(), "Level");
    StepSeconds(1);
    EXPECT_TRUE(gc->AutoCamera()) << "the cut-short tour gave the camera back";
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-4);
}

}  // namespace

namespace {

TEST_F(GameControlTest, DebugModeRunsALevelPlacedInTheSceneAndOpensNoOverPage) {
    WriteLevel("d", kOneCat);
    content.Write("Brain_Lv/d/text.json", R"({"en": {"hi": "Hello"}})");
    gc->isDebug = true;
    gc->_textAsset = "Brain_Lv/d/text.json";
    auto tpl = store->LoadNow<Engine::TemplateAsset>("Brain_Lv/d/game.prefab");
    // The level is placed under GameTf, and the debug fields are set, before the control's node is
    // activated, because the start that follows works from them.
    Engine::Instantiate(tpl->Root(), gc->GameTf.Get());
    gc->GetNode()->SetActive(true);
    // Gives the start up to ten frames and stops as soon as play begins, so the test does not
    // depend on the exact number.
    for (int i = 0; i < 10 && !gc->IsPlaying(); ++i) Step();
    ASSERT_TRUE(gc->IsPlaying()) << "started without the home screen";
    ASSERT_NE(gc->GetLevelText(), nullptr);
    EXPECT_EQ(gc->GetLevelText()->GetText("hi").value_or(""), "Hello");
    Root()->OnGamePass();
    // Nearly twice the 0.8 s delay, so a result that was merely on its way would have arrived.
    StepSeconds(1.5);
    EXPECT_EQ(mainUi.gameOvers, 0);
}

TEST_F(GameControlTest, HidingTheLayerDestroysTheLevel) {
    WriteLevel("a", kOneCat);
    ShowLevel("a");
    gc->HideGameLayer();
    EXPECT_FALSE(gc->IsControlActive());
    EXPECT_EQ(gc->GetRescueGame(), nullptr);
    EXPECT_FALSE(gc->IsPlaying());
    // The control forgets the level at once, but its node is looked for under the parent only
    // after a frame has passed.
    Step();
    EXPECT_EQ(gc->GameTf->ChildCount(), 0u);
    gc->OnPauseGame();  // no level: nothing happens
    gc->OnSwitchRole();
    EXPECT_FALSE(gc->OnResetStateCallback());
}

}  // namespace
