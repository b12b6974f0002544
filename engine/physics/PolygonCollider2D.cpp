/*
 * Keeps an editable outline and turns it, on request, into convex Box2D shapes in body space;
 * replacing the outline calls ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

void PolygonCollider2D::Reflect(Reflector<PolygonCollider2D>& r) {
    r.Base<Collider2D>();
    r.Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

bool PolygonCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    if (points_.size() < 3) return false;
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    // The offset is added in local units before toBody applies, so it scales and turns with the
    // points.
    for (const Vec2& p : points_) pts.push_back(toBody.Apply(p + Offset()));
    auto pieces = ShapeGeometry::ConvexPieces(std::move(pts));
    if (pieces.empty()) return false;
    for (auto& piece : pieces) {
        auto shape = std::make_unique<b2PolygonShape>();
        // Slivers left by the cut are dropped; the rest of the outline still collides.
        if (ShapeGeometry::MakeConvex(piece, *shape)) out.push_back(std::move(shape));
    }
    // False when every piece was a sliver, as with fewer than three points.
    return !out.empty();
}

}  // namespace Torvane::Engine
