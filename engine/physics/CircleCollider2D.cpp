/*
 * Turns the radius and the inherited offset into a single Box2D circle in the body's frame; a
 * radius change goes through ShapeChanged so that fixtures already in a world follow it.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

void CircleCollider2D::Reflect(Reflector<CircleCollider2D>& r) {
    r.Base<Collider2D>();
    r.Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

bool CircleCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(radius_ > 0) || !std::isfinite(radius_)) return false;
    float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
    float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
    // A plain scale of (2, 3) gives sx = 2 and sy = 3, so a radius of 0.5 becomes 1.5.
    float r = radius_ * std::max(sx, sy);
    if (!(r >= ShapeGeometry::kWeldDistance) || !std::isfinite(r)) return false;
    Vec2 c = toBody.Apply(Offset());
    if (!ShapeGeometry::IsFinite(c)) return false;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p.Set(c.x, c.y);
    shape->m_radius = r;
    out.push_back(std::move(shape));
    return true;
}

}  // namespace Torvane::Engine
