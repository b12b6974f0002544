/*
 * Resolves a sprite's art to a mesh and works out where it lands on the node. Mesh fetches the art
 * lazily and caches it; size, bounds and drawing go through it, so they agree on which art is in
 * use.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"

namespace Torvane::Engine {

void SpriteRenderer::SetShapes(ShapeSet set) {
    shapes = std::move(set);
    inlineMesh_.reset();
}

const ShapeMesh* SpriteRenderer::Mesh() const {
    if (!shapes.shapes.empty()) {
        if (!inlineMesh_) {
            std::string owner = GetNode() ? GetNode()->Path() : std::string("sprite");
            inlineMesh_ = ShapeLibrary::Instance().ByContent(shapes, owner);
        }
        return inlineMesh_.get();
    }
    if (sprite.empty()) return nullptr;
    // The sprite field can be written directly, so a new key is noticed here by comparison, not in
    // the setter.
    if (!keyMesh_ || keyMeshFor_ != sprite) {
        keyMesh_ = ShapeLibrary::Instance().ByKey(sprite);
        keyMeshFor_ = sprite;
    }
    return keyMesh_->Empty() ? nullptr : keyMesh_.get();
}

Vec2 SpriteRenderer::Size() const {
    if (size.x > 0 && size.y > 0) return size;
    const ShapeMesh* m = Mesh();
    return m ? m->size : Vec2{0, 0};
}

Affine2 SpriteRenderer::ArtToNode() const {
    const ShapeMesh* m = Mesh();
    Vec2 pivot = m ? m->pivot : Vec2{};
    Vec2 scale{1, 1};
    if (m && size.x > 0 && size.y > 0) {
        // Art 2 wide drawn at size 3 gets a scale of 1.5; an axis without a nominal size stays at
        // 1.
        if (m->size.x > 0) scale.x = size.x / m->size.x;
        if (m->size.y > 0) scale.y = size.y / m->size.y;
    }
    if (flipX) scale.x = -scale.x;
    if (flipY) scale.y = -scale.y;
    Affine2 t;
    t.a = scale.x;
    t.d = scale.y;
    t.tx = -pivot.x * scale.x;
    t.ty = -pivot.y * scale.y;
    return t;
}

bool SpriteRenderer::LocalBounds(Vec2& min, Vec2& max) const {
    const ShapeMesh* m = Mesh();
    if (!m) return false;
    Affine2 t = ArtToNode();
    // A flip swaps the transformed corners, so min and max are sorted out again.
    Vec2 a = t.Apply(m->boundsMin), b = t.Apply(m->boundsMax);
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    const ShapeMesh* m = Mesh();
    if (!m || color.a <= 0) return;
    context.DrawMesh(*m, GetNode()->WorldMatrix() * ArtToNode(), color);
}

}  // namespace Torvane::Engine
