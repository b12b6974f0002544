/*
 * Feeds finger events in screen pixels and checks the two gestures a character answers to: a long
 * hold that copies it and a flick that throws it out. World positions are turned into pixels by
 * the level's camera, and a step after each event lets the services pick it up.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/player/PlayerFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Input;
using Engine::Node;
using Engine::Vec2;

namespace {

// Fingers go through the input, the event system and the world picker to the character's touch
// child, as on a device.
class PlayerGestureTest : public PlayerFixture {
protected:
    // The base set-up comes first because it provides the engine the services are installed on.
    void SetUp() override {
        PlayerFixture::SetUp();
        Input::Reset();
        Engine::InputService::Install(*engine);
        Engine::EventSystem::Install(*engine);
    }
    // The input state is static, so a finger left down would carry over into the next test.
    void TearDown() override {
        Input::Reset();
        PlayerFixture::TearDown();
    }
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(world); }
    // Half of the 0.9 high collider, so the finger lands on its middle and not on the feet.
    Vec2 OnPlayer() const { return player->GetNode()->Position().xy() + Vec2{0, 0.45f}; }
};

TEST_F(PlayerGestureTest, HoldingTheCharacterDuplicatesIt) {
    ShowPlayerLevel(R"("_isCopy": true)");
    Input::InjectFingerDown(0, Screen(OnPlayer()));
    StepSeconds(0.7);
    EXPECT_EQ(Root()->GetNode()->GetComponentsInChildren<Game::BasePlayer>().size(), 1u) << "not yet";
    // Nothing has happened at 0.7 s and the copy must exist by 0.9 s, so the hold time lies
    // between the two.
    StepSeconds(0.2);
    Input::InjectFingerUp(0, Screen(OnPlayer()));
    Step();
    EXPECT_EQ(Root()->GetNode()->GetComponentsInChildren<Game::BasePlayer>().size(), 2u);
    Input::InjectFingerDown(0, Screen(OnPlayer()));
    StepSeconds(1);
    Input::InjectFingerUp(0, Screen(OnPlayer()));
    Step();
    EXPECT_EQ(Root()->GetNode()->GetComponentsInChildren<Game::BasePlayer>().size(), 2u) << "once only";
}

TEST_F(PlayerGestureTest, FlickingTheCharacterThrowsItOut) {
    ShowPlayerLevel(R"("isDump": true, "_dumpDirection": 1)");
    // Tells when the node is destroyed; the raw player pointer would dangle after the throw.
    Engine::Ref<Node> node(player->GetNode());
    const Vec2 from = Screen(OnPlayer());
    Input::InjectFingerDown(0, from);
    Step();
    Input::InjectFingerMove(0, from + Vec2{-120, 0});
    Step();
    Input::InjectFingerUp(0, from + Vec2{-120, 0});
    // Longer than the 0.7 s allowed for the real throw below, so surviving it means the flick was
    // refused and not just slow.
    StepSeconds(1);
    ASSERT_TRUE(node) << "a flick the other way does nothing";
    Input::InjectFingerDown(0, from);
    Step();
    // The 10 pixels of rise check that a flick need not be exactly level.
    Input::InjectFingerMove(0, from + Vec2{120, 10});
    Step();
    Input::InjectFingerUp(0, from + Vec2{120, 10});
    StepSeconds(0.7);
    EXPECT_FALSE(node);
}

}  // namespace
