#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {
namespace {

using Engine::Input;
using Engine::KeyCode;

class KeyboardInputTest : public ::testing::Test {
protected:
    KeyboardInputTest() {
        Engine::InputService::Install(engine);
        input = engine.GetScene().CreateNode("Panel")->AddComponent<KeyboardInput>();
    }
    ~KeyboardInputTest() override { Input::Reset(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 120.0);
    }
    Engine::Engine engine;
    KeyboardInput* input = nullptr;
};

// The panel writes X; a device key held at the same time wins for as long as it is down, at full
// strength from its first frame, and the panel's value is back the frame the key is let go: the
// character stops at once, as with the panel's own buttons.
TEST_F(KeyboardInputTest, HeldKeyOverridesThePanelWhileDown) {
    input->SetX(0.7f);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, 0.7f);

    Input::InjectKeyDown(KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, -1.0f);

    Input::InjectKeyUp(KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, 0.7f);
    input->SetX(0);
    Input::InjectKeyDown(KeyCode::D);
    Step(30);
    Input::InjectKeyUp(KeyCode::D);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, 0.0f) << "no slide after a release";
}

TEST_F(KeyboardInputTest, KeysAreIgnoredWithoutListenerKeyCode) {
    input->ListenerKeyCode = false;
    input->SetX(-0.25f);
    input->SetY(0.5f);
    Input::InjectKeyDown(KeyCode::D);
    Input::InjectKeyDown(KeyCode::Space);
    Step(10);
    EXPECT_FLOAT_EQ(input->GenerateInput().x, -0.25f);
    EXPECT_FLOAT_EQ(input->GenerateInput().y, 0.5f);
    EXPECT_FALSE(input->IsSpaceKey());
}

// Space counts in the frame it goes down only; the panel's jump flag counts while it is set.
TEST_F(KeyboardInputTest, SpaceCountsInItsDownFrameAndTheJumpFlagWhileSet) {
    Input::InjectKeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(input->IsSpaceKey());
    Step();
    EXPECT_FALSE(input->IsSpaceKey()) << "holding Space is not a second jump";
    input->SetJump(true);
    Step(5);
    EXPECT_TRUE(input->IsSpaceKey());
    input->SetJump(false);
    EXPECT_FALSE(input->IsSpaceKey());
    // Continuous jumps repeat on a held button or a held Space.
    EXPECT_TRUE(input->IsJumpHeld()) << "Space is still down";
    Input::InjectKeyUp(KeyCode::Space);
    Step();
    EXPECT_FALSE(input->IsJumpHeld());
    input->SetJump(true);
    EXPECT_TRUE(input->IsJumpHeld());
}

}  // namespace
}  // namespace Torvane::Game
