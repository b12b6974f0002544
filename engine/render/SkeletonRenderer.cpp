#include "engine/render/SkeletonRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Engine {

const ShapeMesh& SkeletonRenderer::MeshFor(const ShapeSet& shapes) {
    // Attachments live as long as their skeleton data, so their addresses key the meshes until
    // the data changes.
    auto it = meshes_.find(&shapes);
    if (it != meshes_.end()) return *it->second;
    std::string owner = animation_ && !animation_->SkeletonKey().empty() ? animation_->SkeletonKey() : GetNode()->Path();
    auto mesh = ShapeLibrary::Instance().ByContent(shapes, owner);
    meshes_.emplace(&shapes, mesh);
    return *mesh;
}

void SkeletonRenderer::Draw(RenderContext& context) {
    if (color.a <= 0) return;
    if (!animation_) animation_ = GetNode()->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* anim = animation_.Get();
    if (!anim || !anim->Data()) return;
    if (anim->Data() != meshesFor_) {
        meshes_.clear();
        meshesFor_ = anim->Data();
    }
    for (const PosedAttachment& p : anim->PosedAttachments()) {
        if (!p.shapes || p.color.a <= 0) continue;
        Color tint{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        context.DrawMesh(MeshFor(*p.shapes), p.world, tint);
    }
}

}  // namespace Torvane::Engine
