#pragma once
// Draws the SkeletonAnimation on the same node: its posed attachments, in slot order, each shape
// set tessellated once (shared with every other player of the same art), tinted by the slot's
// colour and by `color`. The sorting settings place the whole skeleton among the other
// renderers, as a sprite's do.
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SkeletonMeshCache.h"

namespace Torvane::Engine {

class SkeletonAnimation;
class SkeletonData;
struct ShapeSet;

class SkeletonRenderer : public Renderer {
public:
    Color color{1, 1, 1, 1};

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Draw(RenderContext& context) override;

    static void Reflect(Reflector<SkeletonRenderer>& r) {
        r.Base<Renderer>();
        r.Field("color", &SkeletonRenderer::color);
    }

private:
    const ShapeMesh& MeshFor(const ShapeSet& shapes);

    Ref<SkeletonAnimation> animation_;
    const SkeletonData* meshesFor_ = nullptr;
    SkeletonMeshCache meshes_;
};

}  // namespace Torvane::Engine
