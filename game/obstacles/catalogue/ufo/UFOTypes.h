#pragma once
// The UFO's kinds of flight and the points of its path; values are stored in level templates.
#include <cstdint>

#include "engine/core/EnumRange.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

// Out: fetch the target and fly off with it. In: start holding the target, bring it in, drop
// it, fly off. Move: fly a list of points.
enum class UFOEventType : int32_t { Out = 0, In = 1, Move = 2 };

// One point of a path: where to fly (world units, in the UFO parent's axes once converted) and
// how long to wait before setting off (seconds).
struct UFOMovePos {
    Engine::Vec2 pos{};
    float delay = 0;

    static void Reflect(Engine::Reflector<UFOMovePos>& r) {
        r.Field("pos", &UFOMovePos::pos);
        r.Field("delay", &UFOMovePos::delay);
    }
};

}  // namespace Torvane::Game

TORVANE_ENUM_RANGE(Torvane::Game::UFOEventType, Torvane::Game::UFOEventType::Out, Torvane::Game::UFOEventType::Move);
