#pragma once
// A shape set tessellated into coloured triangles, in the set's own units (world units for
// sprites and attachments). Built once per set and shared; drawing only transforms vertices.
#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine {

struct ShapeMesh {
    std::vector<Vec2> positions;
    std::vector<Color> colors;              // one per position
    std::vector<int> indices;               // triangles
    Vec2 boundsMin{0, 0}, boundsMax{0, 0};  // of every vertex; both zero when empty
    Vec2 artMin{0, 0}, artMax{0, 0};        // of the art itself, without anti-aliasing fringes
    bool hasArt = false;
    Vec2 pivot{0, 0};  // the point that sits on the owner's origin
    Vec2 size{0, 0};   // nominal size: the set's own, or the bounds' when it gives none

    bool Empty() const { return indices.empty(); }
    int AddVertex(Vec2 p, Color c) {
        positions.push_back(p);
        colors.push_back(c);
        return static_cast<int>(positions.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Recomputes boundsMin / boundsMax from the positions.
    void UpdateBounds();
    // Sum of the triangles' unsigned areas (overlaps counted twice).
    float TriangleArea() const;
};

}  // namespace Torvane::Engine
