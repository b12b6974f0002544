#pragma once
// The input source a character reads. The control panel writes its steering (X, the held jump
// button); level scripts may write Y. With ListenerKeyCode set it also reads the device's keys
// and axes, which win over the panel while they are pressed, so a keyboard or a gamepad plays
// the game as well as the on-screen controls do. Dog and piranha controllers own private
// instances with ListenerKeyCode off, so the player's keys never steer them.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/play/BaseInput.h"

namespace Torvane::Game {

class KeyboardInput : public BaseInput {
public:
    // Names of the engine's input axes read when ListenerKeyCode is set.
    std::string Horizontal = "Horizontal";
    std::string Vertical = "Vertical";
    float X = 0;  // -1..1, written by the control panel
    float Y = 0;  // -1..1, written by code only
    // The jump button is held; the character clears it when it takes the jump.
    bool IsJump = false;
    bool ListenerKeyCode = true;

    // The device axes while either is off rest, else (X, Y). The axes are read raw: a key let go
    // stops the character at once, as the panel's buttons do.
    Engine::Vec2 GenerateInput() override;
    // The jump button is held, or (with ListenerKeyCode) Space went down this frame.
    bool IsSpaceKey() override;
    // The jump button or (with ListenerKeyCode) Space is held: continuous jumps repeat on it.
    bool IsJumpHeld() const;
    // Presses of the jump button so far: a character takes (clears) a press in the frame it
    // comes, so anyone else who must notice presses counts them.
    int jumpPresses = 0;
    void SetJump(bool jump) {
        if (jump && !IsJump) ++jumpPresses;
        IsJump = jump;
    }
    void SetX(float x) { X = x; }
    void SetY(float y) { Y = y; }

    static void Reflect(Engine::Reflector<KeyboardInput>& r) {
        r.Field("Horizontal", &KeyboardInput::Horizontal);
        r.Field("Vertical", &KeyboardInput::Vertical);
        r.Field("ListenerKeyCode", &KeyboardInput::ListenerKeyCode);
    }
};

}  // namespace Torvane::Game
