#include "engine/physics/CapsuleCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

void CapsuleCollider2D::Reflect(Reflector<CapsuleCollider2D>& r) {
    r.Base<Collider2D>();
    r.Field("size", &CapsuleCollider2D::size_);
    r.Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

// Box2D has no capsule: it is a box between two discs, three fixtures of one collider. Under
// rotation and uneven scale the ends stay round, with the radius scaled by the axis across.
bool CapsuleCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    if (!(size_.x > 0) || !(size_.y > 0) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) return false;
    bool vertical = direction_ != CapsuleDirection2D::Horizontal;
    // In local units: axis along the capsule, radius across.
    Vec2 along = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 across = vertical ? Vec2{1, 0} : Vec2{0, 1};
    float lengthLocal = vertical ? size_.y : size_.x;
    float widthLocal = vertical ? size_.x : size_.y;
    Vec2 acrossBody = toBody.ApplyVector(across);
    float r = widthLocal * 0.5f * acrossBody.Length();
    Vec2 centre = toBody.Apply(Offset());
    float half = std::max(0.0f, lengthLocal * 0.5f - widthLocal * 0.5f);  // local half segment
    Vec2 segBody = toBody.ApplyVector(along * half);
    if (!std::isfinite(r) || r < ShapeGeometry::kWeldDistance || !ShapeGeometry::IsFinite(centre) ||
        !ShapeGeometry::IsFinite(segBody))
        return false;
    auto disc = [&](Vec2 at) {
        auto c = std::make_unique<b2CircleShape>();
        c->m_p.Set(at.x, at.y);
        c->m_radius = r;
        out.push_back(std::move(c));
    };
    if (segBody.Length() < ShapeGeometry::kWeldDistance) {
        disc(centre);
        return true;
    }
    // The box's sides meet the discs' edges: its core is narrowed by Box2D's skin so that core
    // plus skin is exactly the radius.
    float skin = r > 2 * b2_polygonRadius ? b2_polygonRadius : 0.0f;
    Vec2 n = Vec2{-segBody.y, segBody.x}.Normalized() * (r - skin);
    std::vector<Vec2> box = {centre - segBody - n, centre + segBody - n, centre + segBody + n, centre - segBody + n};
    auto poly = std::make_unique<b2PolygonShape>();
    if (!ShapeGeometry::MakeConvex(box, *poly)) return false;
    poly->m_radius = skin;
    out.push_back(std::move(poly));
    disc(centre - segBody);
    disc(centre + segBody);
    return true;
}

}  // namespace Torvane::Engine
