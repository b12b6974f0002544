#pragma once
// A disc of `radius` (local units) centred on the offset. Under uneven scale it takes the
// larger of the two scales.
#include "engine/physics/Collider2D.h"

namespace Torvane::Engine {

class CircleCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<CircleCollider2D>& r);

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    bool BuildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Torvane::Engine
