#pragma once
// The input source a character reads: steering written by the control panel (and by level
// scripts). Reading the device's keys and axes comes with the control panel.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/play/BaseInput.h"

namespace Torvane::Game {

class KeyboardInput : public BaseInput {
public:
    std::string Horizontal = "Horizontal";
    std::string Vertical = "Vertical";
    float X = 0;  // -1..1
    float Y = 0;
    bool IsJump = false;
    bool ListenerKeyCode = true;

    Engine::Vec2 GenerateInput() override { return {X, Y}; }
    bool IsSpaceKey() override { return IsJump; }
    void SetJump(bool jump) { IsJump = jump; }
    void SetX(float x) { X = x; }
    void SetY(float y) { Y = y; }

    static void Reflect(Engine::Reflector<KeyboardInput>& r) {
        r.Field("Horizontal", &KeyboardInput::Horizontal);
        r.Field("Vertical", &KeyboardInput::Vertical);
        r.Field("ListenerKeyCode", &KeyboardInput::ListenerKeyCode);
    }
};

}  // namespace Torvane::Game
