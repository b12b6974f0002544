#pragma once
// Enumerations of the moving platforms; values are stored in level templates.
#include <cstdint>

namespace Torvane::Game {

// The axis a shuttle moves along.
enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };
// Colours index the class's sprite list.
enum class PlatformColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };
using MovePlatformColor = PlatformColor;
using TrackPlatformColor = PlatformColor;
using AnglePlatformColor = PlatformColor;
// Which arms a tilting platform has.
enum class AnglePlatformDirection : int32_t { Right = 0, Left = 1, Center = 2 };

}  // namespace Torvane::Game
