#pragma once
// The base of input sources that characters read (the control panel's keyboard input).
#include "engine/core/Component.h"
#include "game/play/IInput.h"

namespace Torvane::Game {

class BaseInput : public Engine::Component, public IInput {
public:
    Engine::Vec2 GenerateInput() override = 0;
    // The jump input is held.
    virtual bool IsSpaceKey() = 0;
};

}  // namespace Torvane::Game
