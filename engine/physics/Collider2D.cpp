/*
 * Holds the settings shared by the colliders and links them to the PhysicsWorld. OnEnable offers
 * the collider to the current world; from then on the code works through world_, which is null
 * while the collider belongs to none. Setters that affect the fixtures end in ShapeChanged, which
 * asks that world for a rebuild, while Bounds and OverlapPoint read the fixtures directly.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Engine {

void Collider2D::Reflect(Reflector<Collider2D>& r) {
    r.Field("offset", &Collider2D::offset_);
    r.Field("isTrigger", &Collider2D::isTrigger_);
    r.Field("material", &Collider2D::material_);
    r.Field("oneWay", &Collider2D::oneWay_);
}

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this, true);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this, false);
}

std::string Collider2D::Describe() const {
    return TypeName() + " on " + (GetNode() ? GetNode()->Path() : std::string("(no node)"));
}

void Collider2D::ShapeChanged() {
    // Cleared before the rebuild, so that the new geometry does not inherit the logged state of
    // the old.
    badShapeLogged_ = false;
    if (world_) world_->RebuildCollider(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    // NaN is caught here first, because the equality test below would treat it as a change every
    // time.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error(Describe() + ": offset must be finite; kept");
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    if (!std::isfinite(material.friction) || !std::isfinite(material.bounciness)) {
        Log::Error(Describe() + ": material values must be finite; kept");
        return;
    }
    material_ = material;
    // Material values leave the outline alone, so the world is asked for a refresh and not a
    // rebuild.
    if (world_) world_->RefreshMaterial(*this);
}

void Collider2D::SetOneWay(bool oneWay) { oneWay_ = oneWay; }

int Collider2D::Layer() const {
    int l = GetNode() ? GetNode()->Layer() : 0;
    // Anything outside 0..31 counts as layer 0, which keeps the result usable as a shift in a
    // 32-bit layer mask.
    return (l >= 0 && l < 32) ? l : 0;
}

Bounds2D Collider2D::Bounds() const {
    if (fixtures_.empty()) {
        Vec3 p = GetNode() ? GetNode()->Position() : Vec3{};
        return {{p.x, p.y}, {0, 0}};
    }
    float inf = std::numeric_limits<float>::infinity();
    // Starting inside out makes the first point added replace both corners.
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    auto add = [&](b2Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (b2Fixture* f : fixtures_) {
        // Fixture geometry is stored in the body's frame, so each point goes through the body's
        // transform before it is added.
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* s = f->GetShape();
        // The shapes' outlines, without Box2D's skin radius on polygons.
        switch (s->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<const b2CircleShape*>(s);
                b2Vec2 p = b2Mul(xf, c->m_p);
                // Two opposite corners are enough, as a circle's box ignores rotation: centre (2,
                // 1) with radius 0.5 adds (1.5, 0.5) and (2.5, 1.5).
                add(p - b2Vec2(c->m_radius, c->m_radius));
                add(p + b2Vec2(c->m_radius, c->m_radius));
                break;
            }
            case b2Shape::e_polygon: {
                auto* p = static_cast<const b2PolygonShape*>(s);
                for (int i = 0; i < p->m_count; ++i) add(b2Mul(xf, p->m_vertices[i]));
                break;
            }
            case b2Shape::e_edge: {
                auto* e = static_cast<const b2EdgeShape*>(s);
                add(b2Mul(xf, e->m_vertex1));
                add(b2Mul(xf, e->m_vertex2));
                break;
            }
            case b2Shape::e_chain: {
                auto* c = static_cast<const b2ChainShape*>(s);
                for (int i = 0; i < c->m_count; ++i) add(b2Mul(xf, c->m_vertices[i]));
                break;
            }
            default: break;
        }
    }
    return Bounds2D::FromMinMax(lo, hi);
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({p.x, p.y})) return true;
    // Box2D's edge shapes contain no point, so a collider built only from them ends here.
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const { return world_ && world_->IsTouching(*this, other); }

}  // namespace Torvane::Engine
