/*
 * Turns a posed skeleton into one triangle mesh in the rectangle's own coordinates. Draw finds the
 * animation on its node, walks the posed attachments, takes a mesh for each from the cache through
 * MeshFor, and merges them into mesh_, which goes to the draw context in a single call. The cached
 * meshes belong to one skeleton data, so they are dropped before use when the animation shows
 * another.
 */
#include "engine/ui/UiSkeleton.h"

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Torvane::Engine {

// Needs animation_ to be set already, which Draw makes sure of. The reference comes from meshes_,
// so use it before that cache is cleared.
const ShapeMesh& UiSkeleton::MeshFor(const ShapeSet& shapes) { return meshes_.Get(shapes, animation_.Get(), *GetNode()); }

// Runs as one pass: early outs, cache check, placement, then the merge. Nothing is submitted
// without a rectangle, an animation or its data, or when this graphic is fully transparent.
void UiSkeleton::Draw(const UiDrawContext& ctx) {
    RectTransform* rt = Rect();
    if (!rt || color.a <= 0) return;
    // Looked up on the first visible draw, and again on a later one if the reference has become
    // empty.
    if (!animation_) animation_ = GetNode()->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* anim = animation_.Get();
    if (!anim || !anim->Data()) return;
    // Compared by pointer: the shape sets come from the data, so meshes kept from the previous
    // data must not be served for the new one.
    if (anim->Data() != meshesFor_) {
        meshes_.Clear();
        meshesFor_ = anim->Data();
    }
    UiRect r = rt->Rect();
    // Point of the rectangle where the skeleton's origin lands: x 10, width 200 and origin.x 0.5
    // give 10 + 200 * 0.5 = 110.
    Vec2 at{r.x + r.width * origin.x, r.y + r.height * origin.y};
    // The pose is in the node's world space; back to skeleton units, then into the rectangle.
    Affine2 toLocal = GetNode()->WorldMatrix().Inverse();
    // Uniform scale, then a move to `at`. With 100 pixels per unit and `at` (110, 0), the skeleton
    // point (0.5, 1) lands on (160, 100).
    Affine2 place{pixelsPerUnit, 0, 0, pixelsPerUnit, at.x, at.y};
    mesh_.Clear();
    // Attachments are appended in list order, so the triangles of later ones follow those of
    // earlier ones in the mesh.
    for (const PosedAttachment& p : anim->PosedAttachments()) {
        if (!p.shapes || p.color.a <= 0) continue;
        const ShapeMesh& m = MeshFor(*p.shapes);
        // Applied right to left: attachment to world, world to the node's space, then into the
        // rectangle. Taking the node's matrix out keeps its world position and scale from counting
        // in the placement.
        Affine2 m2 = place * toLocal * p.world;
        // Attachment and graphic colours multiply, alpha included: 0.5 and 0.5 give 0.25. Each
        // vertex colour is multiplied by the result below.
        Color tint{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        // Read before this attachment's points are added. Its indices count from 0, so after a
        // first mesh of 4 points, index 0 of the second becomes 4.
        int base = static_cast<int>(mesh_.points.size());
        for (size_t i = 0; i < m.positions.size(); ++i) {
            mesh_.points.push_back(m2.Apply(m.positions[i]));
            const Color& c = m.colors[i];
            mesh_.colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        for (int idx : m.indices) mesh_.indices.push_back(base + idx);
    }
    ctx.AddMesh(mesh_.points, mesh_.colors, mesh_.indices);
}

}  // namespace Torvane::Engine
