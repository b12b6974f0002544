#pragma once
// An open line through `points` (local units, plus the offset): ground, ramps, walls. It has no
// inside, so it only stops things that reach it from either side.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Torvane::Engine {

class EdgeCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<EdgeCollider2D>& r);

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    bool BuildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Torvane::Engine
