#pragma once
// The flower a pot shows and the colour its fruit gives the cat. Stored in level templates as
// integers.
#include <cstdint>

namespace Torvane::Game {

enum class FlowerpotType : int32_t { None = 0, Red = 1, Blue = 2, Green = 3 };

}  // namespace Torvane::Game
