#pragma once
// A capsule of `size` (local units) centred on the offset: a rectangle with two half-discs, the
// round ends along `direction`. Vertical: the radius is half the width, the ends at the top and
// bottom; when the height is no more than the width it is a circle of that width.
#include "engine/physics/Collider2D.h"

namespace Torvane::Engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<CapsuleCollider2D>& r);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    bool BuildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace Torvane::Engine
