#pragma once
#include <cstdint>
#include <functional>

namespace Torvane::Game {

class ObsBase;

// How an interaction is confirmed: the player presses the interact button, or on contact.
enum class MutualType : int32_t { Passive = 0, Auto = 1 };
// Every path in the game produces AGREE; REJECT exists as a value only.
enum class MutualResult : int32_t { REJECT = 0, AGREE = 1 };

// Told of every completed interaction of an object, with the object that took part.
using OnMutualListener = std::function<void(MutualResult result, ObsBase* target)>;
using OnMutualCallback = std::function<void(MutualResult result)>;

}  // namespace Torvane::Game
