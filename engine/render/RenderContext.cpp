/*
 * Turns meshes into target-pixel triangles for one camera. The constructor fixes the
 * world-to-target transform and the visible area, and DrawMesh tests each mesh against that area
 * before it transforms the vertices into the draw list.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Torvane::Engine {

RenderContext::RenderContext(DrawList& list, const Camera& camera, const float* clip)
    : list_(list), camera_(camera), worldToTarget_(camera.WorldToTargetMatrix()) {
    minX_ = 0, minY_ = 0;
    maxX_ = static_cast<float>(list.width), maxY_ = static_cast<float>(list.height);
    // A clip without a positive width and height counts as none, and the whole target stays
    // visible.
    if (clip && clip[2] > 0 && clip[3] > 0) {
        std::copy(clip, clip + 4, clip_);
        clipped_ = true;
        minX_ = clip[0], minY_ = clip[1], maxX_ = clip[0] + clip[2], maxY_ = clip[1] + clip[3];
    }
}

void RenderContext::DrawMesh(const ShapeMesh& mesh, const Affine2& meshToWorld, Color tint) {
    if (mesh.Empty() || tint.a <= 0) return;
    Affine2 m = worldToTarget_ * meshToWorld;
    // All four corners are needed: under a rotation any of them can become the extreme one.
    Vec2 corners[4] = {m.Apply(mesh.boundsMin), m.Apply({mesh.boundsMax.x, mesh.boundsMin.y}), m.Apply(mesh.boundsMax),
                       m.Apply({mesh.boundsMin.x, mesh.boundsMax.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // The comparisons are strict, so a mesh that just touches the edge is still drawn.
    if (maxX < minX_ || maxY < minY_ || minX > maxX_ || minY > maxY_) {
        ++meshesCulled_;
        return;
    }
    ++meshesDrawn_;
    DrawBatch& b = list_.Batch(nullptr, clipped_ ? clip_ : nullptr);
    // Taken before the vertices are pushed, since earlier meshes may share this batch.
    int base = static_cast<int>(b.vertices.size());
    size_t n = mesh.positions.size();
    b.vertices.reserve(b.vertices.size() + n);
    bool white = tint == Color{1, 1, 1, 1};
    for (size_t i = 0; i < n; ++i) {
        Color c = mesh.colors[i];
        if (!white) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        b.vertices.push_back({m.Apply(mesh.positions[i]), c, {0, 0}});
    }
    b.indices.reserve(b.indices.size() + mesh.indices.size());
    for (int idx : mesh.indices) b.indices.push_back(base + idx);
}

}  // namespace Torvane::Engine
