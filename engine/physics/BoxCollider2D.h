#pragma once
// A rectangle of `size` (local units) centred on the offset. Rounded corners by `edgeRadius`
// grow it outward.
#include "engine/physics/Collider2D.h"

namespace Torvane::Engine {

class BoxCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<BoxCollider2D>& r);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    bool BuildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace Torvane::Engine
