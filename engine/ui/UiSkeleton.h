#pragma once
// Draws the SkeletonAnimation on the same node inside a UI canvas: the posed attachments, in slot
// order, placed in the node's rectangle with the skeleton's origin (a character's feet) at
// `origin` (0..1 of the rectangle, default bottom centre) and `pixelsPerUnit` canvas units per
// skeleton unit, tinted by `color` and faded by the opacity groups above, like any UI graphic.
// Templates usually switch `raycastTarget` off: a character is not a button.
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SkeletonMeshCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace Torvane::Engine {

class SkeletonAnimation;
class SkeletonData;
struct ShapeSet;

class UiSkeleton : public Graphic {
public:
    float pixelsPerUnit = 100;
    Vec2 origin{0.5f, 0};

    static void Reflect(Reflector<UiSkeleton>& r) {
        r.Base<Graphic>();
        r.Field("pixelsPerUnit", &UiSkeleton::pixelsPerUnit);
        r.Field("origin", &UiSkeleton::origin);
    }

    void Draw(const UiDrawContext& ctx) override;

private:
    const ShapeMesh& MeshFor(const ShapeSet& shapes);

    Ref<SkeletonAnimation> animation_;
    const SkeletonData* meshesFor_ = nullptr;
    SkeletonMeshCache meshes_;
    UiMesh mesh_;
};

}  // namespace Torvane::Engine
