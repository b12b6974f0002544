#pragma once
// Draws a shape sprite on its node: the shape-set asset named by `sprite`, or the inline `shapes`
// when it has any (inline art wins). The art is placed with its pivot on the node's origin and
// stretched from its nominal size to `size` (world units; zero keeps the nominal size). The node's
// transform applies on top, so a negative scale mirrors the sprite, as do flipX / flipY (about the
// pivot). `color` multiplies every shape's colours; its alpha fades the whole sprite.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/ShapeDef.h"
#include "engine/render/ShapeMesh.h"

namespace Torvane::Engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // shape-set asset key
    ShapeSet shapes;     // inline art; change it through SetShapes
    Vec2 size{0, 0};     // drawn size, world units; 0: nominal
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;

    const std::string& Sprite() const { return sprite; }
    void SetSprite(const std::string& key) { sprite = key; }
    void SetShapes(ShapeSet set);
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The drawn size in the node's units: `size` when set, else the art's nominal size.
    Vec2 Size() const;
    void SetSize(Vec2 s) { size = s; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }

    // The tessellated art, or null when there is none (no sprite, a key that failed to load).
    const ShapeMesh* Mesh() const;
    // Art -> node transform (pivot, stretch, flips).
    Affine2 ArtToNode() const;
    // Corners of the drawn art's bounds in the node's space: min and max.
    bool LocalBounds(Vec2& min, Vec2& max) const;

    void Draw(RenderContext& context) override;

    static void Reflect(Reflector<SpriteRenderer>& r) {
        r.Base<Renderer>();
        r.Field("sprite", &SpriteRenderer::sprite);
        r.Field("shapes", &SpriteRenderer::shapes);
        r.Field("size", &SpriteRenderer::size);
        r.Field("color", &SpriteRenderer::color);
        r.Field("flipX", &SpriteRenderer::flipX);
        r.Field("flipY", &SpriteRenderer::flipY);
    }

private:
    mutable std::shared_ptr<const ShapeMesh> keyMesh_;
    mutable std::string keyMeshFor_;
    mutable std::shared_ptr<const ShapeMesh> inlineMesh_;
};

}  // namespace Torvane::Engine
