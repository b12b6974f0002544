/*
 * Builds a rectangle as one Box2D polygon: the four corners around the offset are mapped by toBody
 * and handed to MakeConvex, and the setters call ShapeChanged only when a value differs.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

void BoxCollider2D::Reflect(Reflector<BoxCollider2D>& r) {
    r.Base<Collider2D>();
    r.Field("size", &BoxCollider2D::size_);
    r.Field("edgeRadius", &BoxCollider2D::edgeRadius_);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;  // an invalid size is kept and reported by the build: the box has no fixture
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    ShapeChanged();
}

bool BoxCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    // Written as not greater than zero so that NaN fails too.
    if (!(size_.x > 0) || !(size_.y > 0) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) return false;
    float r = std::isfinite(edgeRadius_) && edgeRadius_ > 0 ? edgeRadius_ : 0;
    Vec2 h = size_ * 0.5f, o = Offset();
    std::vector<Vec2> pts = {toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                             toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})};
    auto shape = std::make_unique<b2PolygonShape>();
    if (!ShapeGeometry::MakeConvex(pts, *shape)) return false;
    if (r > 0) {
        // The root of the area scale gives one radius factor for uneven scaling: a 2 by 8 scale
        // has determinant 16, so s is 4 and an edge radius of 0.1 adds 0.4.
        float s = std::sqrt(std::fabs(toBody.Determinant()));
        shape->m_radius += r * s;
    }
    out.push_back(std::move(shape));
    return true;
}

}  // namespace Torvane::Engine
