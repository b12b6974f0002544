#pragma once
// Triangles for the panels UI images fill their rectangles with: plain, rounded or oval, with an
// outline drawn inside the edge at a width in the caller's units (canvas units), so corners stay
// round at any size. Art (shape sets) comes tessellated from the shape library instead.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

struct UiMesh {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<int> indices;

    void Clear() {
        points.clear();
        colors.clear();
        indices.clear();
    }
    // A filled convex outline (a fan from its centroid), optionally ringed by an outline drawn
    // inside it with `outlineWidth`.
    void AddConvex(const std::vector<Vec2>& outline, Color fill, Color outlineColor, float outlineWidth);
    // A rectangle with round corners (radius 0: square), filled and optionally ringed like
    // AddConvex. Built from axis-aligned quads (the middle, the bands between the corners, the
    // straight runs of the outline) and small fans and rings at the corners, none overlapping:
    // the software renderer fills such quads as rectangles and walks only the corners'
    // small bounding boxes, where a strip across the whole panel would have it walk the panel
    // several times over.
    void AddRoundRect(const UiRect& r, float radius, Color fill, Color outlineColor, float outlineWidth,
                      int segmentsPerCorner = 8);

    static std::vector<Vec2> RoundRectOutline(const UiRect& r, float radius, int segmentsPerCorner = 8);
    static std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 size, int segments = 48);
};

}  // namespace Torvane::Engine
