#pragma once
// The piranha's states and its listener type; values are stored in level templates.
#include <cstdint>
#include <functional>

namespace Torvane::Game {

// Move patrols its stretch; Die neither swims nor bites; Static stays where it is (and bites);
// Out has been fed and is leaving (and still bites).
enum class PiranhaState : int32_t { Move = 0, Die = 1, Static = 2, Out = 3 };

using OnPiranhaStateChange = std::function<void(PiranhaState state)>;

}  // namespace Torvane::Game
