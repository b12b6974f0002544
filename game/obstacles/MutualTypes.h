#pragma once
#include <cstdint>

namespace Torvane::Game {

// How an interaction is confirmed: the player presses the interact button, or on contact.
enum class MutualType : int32_t { Passive = 0, Auto = 1 };
// Every path in the game produces AGREE; REJECT exists as a value only.
enum class MutualResult : int32_t { REJECT = 0, AGREE = 1 };

}  // namespace Torvane::Game
