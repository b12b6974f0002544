#pragma once
// An axis-aligned box in world units, as colliders report their extent.
#include <algorithm>

#include "engine/core/Math.h"

namespace Torvane::Engine {

struct Bounds2D {
    Vec2 center{};
    Vec2 size{};  // full width and height

    static Bounds2D FromMinMax(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, max - min}; }
    Vec2 Min() const { return center - size * 0.5f; }
    Vec2 Max() const { return center + size * 0.5f; }
    Vec2 Extents() const { return size * 0.5f; }
    bool Contains(Vec2 p) const {
        Vec2 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace Torvane::Engine
