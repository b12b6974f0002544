#pragma once
// One point of a shake path: where to go (world units, in the object's parent's axes once
// converted) and how long to wait before setting off (seconds).
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

struct ShakeMovePos {
    Engine::Vec2 pos{};
    float delay = 0;

    static void Reflect(Engine::Reflector<ShakeMovePos>& r) {
        r.Field("pos", &ShakeMovePos::pos);
        r.Field("delay", &ShakeMovePos::delay);
    }
};

}  // namespace Torvane::Game
