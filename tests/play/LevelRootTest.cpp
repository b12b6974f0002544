/*
 * Checks what a level's root does while its level runs: sliding the scene sideways, zooming,
 * offering interactions, and holding a script's waits and tweens when the level stops. Each test
 * shows a small JSON level, calls the root directly and steps simulated time to just before and
 * just after the moment something should finish. Sliding and zooming share the wall collider,
 * which turns into a trigger while they are under way and solid again at their end. Stopping the
 * level freezes what is in progress, and recovering continues it with the time that was left.
 */
#include <gtest/gtest.h>

#include "tests/play/PlayFixture.h"
#include "tests/play/RecordingRescue.h"
#include "engine/tween/Tween.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

class LevelRootTest : public PlayFixture {
protected:
    RecordingRescue* Rec() { return dynamic_cast<RecordingRescue*>(Root()); }
};

TEST_F(LevelRootTest, SceneSlidesAtPointThreeSecondsPerUnit) {
    // The two positions are 4 units apart, so at 0.3 s per unit a full slide takes 1.2 s.
    WriteLevel("s", R"({"name": "Level", "components": [{"type": "RecordingRescue",
        "_isSceneMove": true, "_sceneLeftX": 4, "_sceneRightX": 0}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]}]})");
    ShowLevel("s");
    // The argument names the side: 2 is the right position and 0 the left. The level starts at x =
    // 0, which is its right position, so this call has nothing to do.
    Root()->OnSceneMove(2);
    EXPECT_FALSE(Root()->IsSceneMoving()) << "already at the right position";
    EXPECT_FALSE(wall->IsTrigger());
    Root()->OnSceneMove(0);
    EXPECT_TRUE(wall->IsTrigger()) << "walls let everything through while sliding";
    StepSeconds(1.1);
    EXPECT_TRUE(Root()->IsSceneMoving());
    EXPECT_LT(Root()->GetNode()->LocalPosition().x, 4);
    StepSeconds(0.12);
    EXPECT_FALSE(Root()->IsSceneMoving()) << "4 units take 1.2 s";
    EXPECT_FLOAT_EQ(Root()->GetNode()->LocalPosition().x, 4);
    EXPECT_FALSE(wall->IsTrigger());
    // One end is recorded, with the side that was reached. The earlier call that did not move
    // reported none.
    EXPECT_EQ(Rec()->moveEnds, (std::vector<int>{0}));
    Root()->_canMoveScene = false;
    // From x = 4 this would be a real slide back to 0, so it is the flag alone that prevents it.
    Root()->OnSceneMove(2);
    EXPECT_FALSE(Root()->IsSceneMoving()) << "a script can forbid sliding";
}

TEST_F(LevelRootTest, SceneSlideHoldsWhileTheLevelIsStopped) {
    WriteLevel("s", R"({"name": "Level", "components": [{"type": "RecordingRescue",
        "_isSceneMove": true, "_sceneLeftX": 4, "_sceneRightX": 0}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]}]})");
    ShowLevel("s");
    Root()->OnSceneMove(0);
    // Half of the 1.2 s slide, which leaves 0.6 s to run after the stop.
    StepSeconds(0.6);
    const float before = Root()->GetNode()->LocalPosition().x;
    Root()->StopAllState();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Root()->GetNode()->LocalPosition().x, before) << "the menu is open";
    EXPECT_TRUE(Root()->IsSceneMoving());
    Root()->RecoverAllState();
    StepSeconds(0.5);
    EXPECT_TRUE(Root()->IsSceneMoving()) << "0.6 s of the 1.2 s are left";
    // 0.6 + 0.5 + 0.12 = 1.22 s of running time, just over the 1.2 s needed. The 2 s spent stopped
    // do not count.
    StepSeconds(0.12);
    EXPECT_FALSE(Root()->IsSceneMoving());
    EXPECT_FLOAT_EQ(Root()->GetNode()->LocalPosition().x, 4);
    EXPECT_EQ(Rec()->moveEnds, (std::vector<int>{0}));
}

TEST_F(LevelRootTest, ZoomableLevelStartsAtItsInitialScale) {
    WriteLevel("z", R"({"name": "Level", "components": [{"type": "RecordingRescue", "isZoom": true, "_initScale": 1.5}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]}]})");
    ShowLevel("z");
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f / 1.5f, 1e-4) << "the field enlarged by 1.5";
    EXPECT_NEAR(maskCamera->OrthographicSize(), 5.4f / 1.5f, 1e-4);
    EXPECT_FALSE(gc->AutoCamera());
    // The walls shrink by the same factor as the visible area, 1 / 1.5, so they keep their place
    // relative to the view.
    EXPECT_NEAR(walls->LocalScale().x, 1 / 1.5f, 1e-5);
    EXPECT_EQ(Root()->GetNode()->Child(0)->Name(), "SceneZoom");
    EXPECT_EQ(Rec()->zooms, (std::vector<float>{1.5f}));
    EXPECT_FALSE(wall->IsTrigger()) << "the initial report leaves the walls solid";
    // A later zoom, unlike the initial one, opens the walls until OnSceneZoomEnd is called. Scale
    // 2 gives the main camera 5.4 / 2 = 2.7, while the mask camera stays at 5.4 / 1.5 = 3.6.
    Root()->OnSceneZoom(2, false);
    EXPECT_TRUE(wall->IsTrigger());
    EXPECT_NEAR(camera->OrthographicSize(), 2.7f, 1e-4);
    EXPECT_NEAR(maskCamera->OrthographicSize(), 3.6f, 1e-4) << "only the initial report sizes the mask";
    Root()->OnSceneZoomEnd();
    EXPECT_FALSE(wall->IsTrigger());
}

TEST_F(LevelRootTest, InteractionsAreOfferedOnlyWhileRunning) {
    WriteLevel("i", R"({"name": "Level", "components": [{"type": "RecordingRescue"}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]}]})");
    ShowLevel("i");
    int presses = 0;
    Root()->StopAllState();
    // This callback would count whatever result it got, so the final count of 1 also shows that
    // the refused offer was not kept for later.
    Root()->OnPlayerMutualStart(nullptr, [&](Game::MutualResult) { ++presses; });
    EXPECT_FALSE(controlUi.mutualShown);
    Root()->RecoverAllState();
    // Adds one only for AGREE, so the count checks the result passed on as well as the call
    // itself.
    Root()->OnPlayerMutualStart(nullptr, [&](Game::MutualResult r) { presses += r == Game::MutualResult::AGREE; });
    EXPECT_TRUE(controlUi.mutualShown);
    gc->OnMutualCallback();
    EXPECT_EQ(presses, 1);
    Root()->OnMutualExit();
    EXPECT_FALSE(controlUi.mutualShown);
}

}  // namespace

namespace {

// A level script's timed steps stop with the level (the menu, a story) and go on where they
// were: a wait that ran out while paused would fire into a stopped level or be lost to it.
TEST_F(LevelRootTest, ScriptWaitsAndTweensPauseWithTheLevel) {
    WriteLevel("w", R"({"name": "Level", "components": [{"type": "RecordingRescue"}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]}, {"name": "Plank"}]})");
    ShowLevel("w");
    Engine::Node* plank = Level("Plank");
    int fired = 0;
    Root()->LevelWait(1.0f, [&] { ++fired; });
    // KeepWithLevel is what ties the tween to the level's stop and recover. With linear easing,
    // half the time means half the way, so x is near 2 after 0.5 s.
    Root()->KeepWithLevel(Engine::Tween::LocalMoveX(plank, 4, 1.0f).SetEase(Engine::Ease::Linear));
    StepSeconds(0.5);
    const float halfWay = plank->LocalPosition().x;
    EXPECT_NEAR(halfWay, 2, 0.1);
    Root()->StopAllState();
    StepSeconds(5);
    EXPECT_EQ(fired, 0) << "the wait holds while the level is stopped";
    EXPECT_FLOAT_EQ(plank->LocalPosition().x, halfWay) << "so does the tween";
    // A tween the script starts while the level is stopped waits for it too.
    Root()->KeepWithLevel(Engine::Tween::LocalMoveY(plank, 1, 0.2f));
    // Longer than the 0.2 s the new tween needs, so y would have reached 1 if the tween were
    // running.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(plank->LocalPosition().y, 0);
    Root()->RecoverAllState();
    // Running time is now 0.5 + 0.4 = 0.9 s, just short of the 1 s wait; the next 0.15 s take it
    // to 1.05 s.
    StepSeconds(0.4);
    EXPECT_EQ(fired, 0);
    StepSeconds(0.15);
    EXPECT_EQ(fired, 1) << "fires after one second of running play";
    EXPECT_FLOAT_EQ(plank->LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(plank->LocalPosition().y, 1);
    // Stopping the script's routines cancels a wait, as for any wait.
    Root()->LevelWait(0.2f, [&] { ++fired; });
    Root()->StopAllRoutines();
    // Longer than the cancelled 0.2 s wait, which would otherwise have raised the count to 2.
    StepSeconds(0.5);
    EXPECT_EQ(fired, 1);
}

}  // namespace
