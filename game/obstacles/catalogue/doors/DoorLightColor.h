#pragma once
#include <cstdint>

namespace Torvane::Game {

// The colour a door lamp shows when lit; also the index of its lit sprite.
enum class DoorLightColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };

}  // namespace Torvane::Game
