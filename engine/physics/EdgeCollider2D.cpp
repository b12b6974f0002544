#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

void EdgeCollider2D::Reflect(Reflector<EdgeCollider2D>& r) {
    r.Base<Collider2D>();
    r.Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

// Two-sided segments, one fixture each: Box2D's chains collide on one side only, and an edge
// here stops things from either side.
bool EdgeCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    std::vector<b2Vec2> pts;
    for (const Vec2& p : points_) {
        Vec2 q = toBody.Apply(p + Offset());
        if (!ShapeGeometry::IsFinite(q)) return false;
        // Box2D cannot take a segment shorter than its slop.
        if (!pts.empty() && (Vec2{q.x - pts.back().x, q.y - pts.back().y}).Length() < ShapeGeometry::kWeldDistance) continue;
        pts.push_back({q.x, q.y});
    }
    if (pts.size() < 2) return false;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(pts[i], pts[i + 1]);
        out.push_back(std::move(edge));
    }
    return true;
}

}  // namespace Torvane::Engine
