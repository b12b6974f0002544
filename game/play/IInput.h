#pragma once
#include "engine/core/Math.h"

namespace Torvane::Game {

// A source of steering: horizontal and vertical input, each -1..1.
class IInput {
public:
    virtual ~IInput() = default;
    virtual Engine::Vec2 GenerateInput() = 0;
};

}  // namespace Torvane::Game
