#pragma once
// Turns shape sets into triangles. Runs once per set (results are cached by the shape library),
// so it favours round-looking curves over speed: arcs get enough segments to stay within about
// 0.004 world units of the true curve (under half a pixel on a 1080-pixel-high play field).
#include <string>

#include "engine/render/ShapeDef.h"
#include "engine/render/ShapeMesh.h"

namespace Torvane::Engine {

class Tessellator {
public:
    // A feathered shape gets a ring this wide (world units) outside its edge that fades from the
    // edge's colour to clear: cheap anti-aliasing, about a pixel on a 1080-pixel-high field.
    static constexpr float kFeather = 0.011f;

    // Every shape of `set`, in order, with the set's pivot and size. A shape that cannot be drawn
    // (a degenerate polygon, a path of one point, a zero size) is skipped with one log line that
    // names `owner` (the asset key or node path) and the shape's index; the others still draw.
    static ShapeMesh Tessellate(const ShapeSet& set, const std::string& owner, float feather = 0);
    // Appends one shape to `mesh`, feathered by `feather`. Returns an empty string, or why the
    // shape was skipped.
    static std::string AddShape(const ShapeDef& shape, ShapeMesh& mesh, float feather = 0);
    // Segments for an arc of `radius` world units spanning `radians`.
    static int ArcSegments(float radius, float radians);
};

}  // namespace Torvane::Engine
