#pragma once
// The tessellated meshes of one skeleton's attachments, shared by the world and UI skeleton
// drawers. Attachments live as long as their skeleton data, so their addresses key the meshes
// until the data changes (then Clear()).
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/ShapeMesh.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Engine {

class SkeletonMeshCache {
public:
    // `animation` names the owner in the shape library (its skeleton key, else `node`'s path).
    const ShapeMesh& Get(const ShapeSet& shapes, const SkeletonAnimation* animation, const Node& node) {
        auto it = meshes_.find(&shapes);
        if (it != meshes_.end()) return *it->second;
        std::string owner = animation && !animation->SkeletonKey().empty() ? animation->SkeletonKey() : node.Path();
        auto mesh = ShapeLibrary::Instance().ByContent(shapes, owner);
        meshes_.emplace(&shapes, mesh);
        return *mesh;
    }
    void Clear() { meshes_.clear(); }

private:
    std::unordered_map<const ShapeSet*, std::shared_ptr<const ShapeMesh>> meshes_;
};

}  // namespace Torvane::Engine
