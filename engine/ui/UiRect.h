#pragma once
// An axis-aligned rectangle in some 2D space (canvas units or pixels), min corner and size.
#include <algorithm>

#include "engine/core/Math.h"

namespace Torvane::Engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // min corner (x, y), y up unless said otherwise

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    UiRect Intersect(const UiRect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace Torvane::Engine
