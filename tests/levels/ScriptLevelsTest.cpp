// The level scripts of the shipped levels against the real content: what a recorded solution does
// not show. A script's state is the level's own, fresh at every load.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/levels/BrainLv1.h"
#include "tests/harness/GameHarness.h"

namespace {

using Torvane::Test::GameHarness;
using namespace Torvane;

// The flick's one-shot effect and the hint hand it hid are back when the level is loaded again.
TEST(ScriptLevelsTest, AScriptStartsAfreshAtEveryLoad) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 1));  // 001, Wrong Way
    auto* wrongWay = dynamic_cast<Game::BrainLv1*>(h.Level());
    ASSERT_TRUE(wrongWay);
    EXPECT_FALSE(wrongWay->_canMoveScene);
    wrongWay->OnNextFlicked();
    h.StepSeconds(0.5);
    EXPECT_TRUE(wrongWay->_isDone);
    EXPECT_TRUE(wrongWay->_canMoveScene);
    ASSERT_TRUE(h.StartLevel(1, 1));
    h.StepSeconds(2);  // the old level is still playing while the new one loads
    ASSERT_TRUE(h.Level() && h.Level()->HasStarted());
    auto* again = dynamic_cast<Game::BrainLv1*>(h.Level());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->_isDone);
    EXPECT_FALSE(again->_canMoveScene);
    EXPECT_NEAR(again->_next->GetNode()->LocalEulerAngles().z, 0, 1e-3) << "the sign points right again";
}

}  // namespace
