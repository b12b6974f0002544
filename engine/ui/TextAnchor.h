#pragma once
// Where content sits in a rectangle: rows upper, middle, lower; columns left, center, right.
#include <cstdint>

#include "engine/core/Math.h"

namespace Torvane::Engine {

enum class TextAnchor : uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// 0, 0.5 or 1 across (left to right) and down (upper to lower).
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorDown(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

}  // namespace Torvane::Engine
