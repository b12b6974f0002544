/*
 * Measures a finished mesh: the box around its vertices and the total area its triangles cover.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine {

void ShapeMesh::UpdateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = {0, 0};
        return;
    }
    // Seeded from a real vertex, since starting at zero would stretch the box of far-off art to
    // the origin.
    boundsMin = boundsMax = positions.front();
    for (Vec2 p : positions) {
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y)};
    }
}

float ShapeMesh::TriangleArea() const {
    double sum = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        sum += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5;
    }
    return static_cast<float>(sum);
}

}  // namespace Torvane::Engine
