#pragma once
// The cat's colours and forms.
#include <cstdint>

namespace Torvane::Game {

enum class CatColor : int32_t { Red = 0, Green = 1, Blue = 2 };
enum class CatType : int32_t { Default = 0, Drill = 1, Muscle = 2, Float = 3, Height = 4 };

}  // namespace Torvane::Game
