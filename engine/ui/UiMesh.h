#pragma once
// Triangles for the UI's flat vector art: the rounded panel an image fills its rectangle with,
// and shape sets (icons) fitted into a rectangle. Units are whatever the caller's are.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShapeDef.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

struct UiMesh {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<int> indices;

    void Clear() { points.clear(); colors.clear(); indices.clear(); }
    // A filled convex outline (a fan from its centroid), optionally ringed by an outline drawn
    // inside it with `outlineWidth`.
    void AddConvex(const std::vector<Vec2>& outline, Color fill, Color outlineColor, float outlineWidth);
    // A simple polygon of any shape (ear clipping); degenerate ones are skipped.
    void AddPolygon(const std::vector<Vec2>& outline, Color fill);
    // An open or closed polyline stroked with `width`.
    void AddStroke(const std::vector<Vec2>& points, bool closed, float width, Color color);
    // One shape of a set, through `transform` (shape units -> caller units).
    void AddShape(const ShapeDef& shape, const Affine2& transform);

    static std::vector<Vec2> RoundRectOutline(const UiRect& r, float radius, int segmentsPerCorner = 8);
    static std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 size, int segments = 48);
    // The bounding box of a shape set in its own units.
    static UiRect Bounds(const ShapeSet& set);
};

}  // namespace Torvane::Engine
