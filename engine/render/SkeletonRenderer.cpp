/*
 * Draws a skeleton's posed attachments, handing the context one mesh per visible attachment with
 * its own transform and tint. The animation on the node is looked up on first use, and its data
 * decides how long the cached meshes stay valid.
 */
#include "engine/render/SkeletonRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Engine {

const ShapeMesh& SkeletonRenderer::MeshFor(const ShapeSet& shapes) {
    return meshes_.Get(shapes, animation_.Get(), *GetNode());
}

void SkeletonRenderer::Draw(RenderContext& context) {
    if (color.a <= 0) return;
    if (!animation_) animation_ = GetNode()->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* anim = animation_.Get();
    if (!anim || !anim->Data()) return;
    // Must run before the first MeshFor, as the cached keys are addresses inside the previous
    // data.
    if (anim->Data() != meshesFor_) {
        meshes_.Clear();
        meshesFor_ = anim->Data();
    }
    for (const PosedAttachment& p : anim->PosedAttachments()) {
        if (!p.shapes || p.color.a <= 0) continue;
        Color tint{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        context.DrawMesh(MeshFor(*p.shapes), p.world, tint);
    }
}

}  // namespace Torvane::Engine
