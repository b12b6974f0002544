#pragma once
// Filling simple polygons, convex or concave, by ear clipping; and the checks that tell a
// polygon that can be filled from one that cannot (art files are outside input).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine {

class Triangulator {
public:
    // The points without consecutive repeats (the closing point equal to the first included).
    static std::vector<Vec2> Clean(const std::vector<Vec2>& points);
    // Positive for counter-clockwise points.
    static float SignedArea(const std::vector<Vec2>& points);
    // Empty when `points` (already cleaned) form a simple polygon with area; otherwise why not:
    // "a point is not a number", "fewer than 3 distinct points", "zero area", "self-intersecting".
    static std::string Check(const std::vector<Vec2>& points);
    // Appends triangles as indices into `points` (a polygon that passed Check, either winding),
    // each counter-clockwise. False when clipping got stuck (numerically degenerate input);
    // triangles found until then stay in `out`.
    static bool Triangulate(const std::vector<Vec2>& points, std::vector<int>& out);
};

}  // namespace Torvane::Engine
