#pragma once
// The gesture a touch handler answers, and the accepted direction of a flick. Stored in
// templates as integers.
#include <cstdint>

namespace Torvane::Game {

enum class TouchType : int32_t { None = 0, Drag = 1, Long = 2, Dump = 3, Zoom = 4, Click = 5, Swipe = 6, Rotate = 7 };

// Screen directions: Top is up the screen (screen y grows upward).
enum class DumpDirection : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

const char* TouchTypeName(TouchType type);

}  // namespace Torvane::Game
