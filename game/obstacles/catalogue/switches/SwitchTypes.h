#pragma once
// Enumerations of the switches; values are stored in level templates and index each class's
// sprite list.
#include <cstdint>

namespace Torvane::Game {

enum class ButtonSwitchColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };
enum class HandleSwitchColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };

}  // namespace Torvane::Game
