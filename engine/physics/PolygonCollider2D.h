#pragma once
// A simple polygon (local units, plus the offset), convex or not; concave outlines and those
// with more than 8 corners are cut into convex pieces.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Torvane::Engine {

class PolygonCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<PolygonCollider2D>& r);

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    bool BuildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Torvane::Engine
