/*
 * Wraps one Box2D body behind setters that work with or without it. Settings are stored in fields
 * first and passed on when body_ exists, so a body that is disabled or has no world still keeps
 * them. Enabling and disabling register with PhysicsWorld, which also recomputes mass and delivers
 * the contact events a setter causes. Hold parks a body by putting it to sleep and saving its
 * motion, and Release gives that motion back; in between, velocity setters write to the saved
 * copy. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace Torvane::Engine {

namespace {
// An unlisted value falls to default and becomes dynamic.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
void WarnNoWorldOnce() {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warning("Physics: no PhysicsWorld is installed (PhysicsWorld::Install); bodies and colliders do not simulate");
}
}  // namespace

void Rigidbody2D::Reflect(Reflector<Rigidbody2D>& r) {
    r.Field("bodyType", &Rigidbody2D::bodyType_);
    r.Field("mass", &Rigidbody2D::mass_);
    r.Field("gravityScale", &Rigidbody2D::gravityScale_);
    r.Field("drag", &Rigidbody2D::drag_);
    r.Field("angularDrag", &Rigidbody2D::angularDrag_);
    r.Field("velocity", &Rigidbody2D::velocity_);
    r.Field("angularVelocity", &Rigidbody2D::angularVelocity_);
    r.Field("constraints", &Rigidbody2D::constraints_);
    r.Field("freezeRotation", &Rigidbody2D::freezeRotation_);
    r.Field("simulated", &Rigidbody2D::simulated_);
    r.Field("material", &Rigidbody2D::material_);
    r.Field("useMaterial", &Rigidbody2D::hasMaterial_);
    r.Field("moveByVelocity", &Rigidbody2D::moveByVelocity_);
    r.Field("sleepMode", &Rigidbody2D::sleepMode_);
}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this, true);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) {
        WarnNoWorldOnce();
        return;
    }
    w->AddBody(*this);
    // Has to follow AddBody, because SetSharedMaterial reaches the colliders through the body's
    // fixtures and stops early without a body.
    if (hasMaterial_) SetSharedMaterial(material_);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Catches integers cast to the enum; the old type stays in force.
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic && type != RigidbodyType2D::Static) {
        Log::Error("Rigidbody2D: unknown body type " + std::to_string(static_cast<int>(type)) + "; kept");
        return;
    }
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType wakes the body, so a held one is put back to sleep and its saved pose is retaken
    // from where it now stands. Release will wake it unless the new type is static.
    if (held_) {  // a new type ends the contacts anyway; the body stays held where it is
        heldPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
        heldAngle_ = body_->GetAngle();
        heldAwake_ = type != RigidbodyType2D::Static;
        body_->SetAwake(false);
    }
    if (world_) {
        world_->ApplyMass(*this);
        world_->FlushEvents();  // changing type ends the body's contacts
    }
}

// Velocity() and AngularVelocity() read zero once held_ is set, and SetAwake(false) clears Box2D's
// own velocities, so both are saved before either happens. A second call returns at once, since
// saving again would overwrite the real motion with zeros.
void Rigidbody2D::Hold() {
    if (held_) return;
    heldVelocity_ = Velocity();
    heldSpin_ = AngularVelocity();
    held_ = true;
    if (!body_) return;
    heldPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
    heldAngle_ = body_->GetAngle();
    heldAwake_ = body_->IsAwake();
    body_->SetAwake(false);  // out of the step, its contacts left as they are
}

void Rigidbody2D::Release() {
    if (!held_) return;
    held_ = false;
    // The fields are refreshed even without a body, so Velocity() reports the restored motion then
    // too.
    velocity_ = heldVelocity_;
    angularVelocity_ = heldSpin_;
    if (!body_ || body_->GetType() == b2_staticBody) return;
    // A body that was asleep when held sleeps on, as it would have.
    const bool moving = heldVelocity_.x != 0 || heldVelocity_.y != 0 || (heldSpin_ != 0 && !FreezeRotation());
    // Woken first, then given its velocities. A body that slept when held but was given a velocity
    // meanwhile is woken as well; a spin alone does not count while rotation is frozen.
    if (heldAwake_ || moving) body_->SetAwake(true);
    body_->SetLinearVelocity({heldVelocity_.x, heldVelocity_.y});
    body_->SetAngularVelocity(FreezeRotation() ? 0.0f : heldSpin_ * kDeg2Rad);
}

// Undoes whatever moved or woke the body while held, for instance a contact with an awake body.
// The transform is written only if it differs, which spares needless SetTransform calls.
void Rigidbody2D::PinHeld() {
    if (!held_ || !body_ || body_->GetType() == b2_staticBody) return;
    const b2Vec2 at{heldPosition_.x, heldPosition_.y};
    if (body_->GetPosition() != at || body_->GetAngle() != heldAngle_) body_->SetTransform(at, heldAngle_);
    if (body_->IsAwake()) body_->SetAwake(false);
}

void Rigidbody2D::SetMass(float kg) {
    if (!std::isfinite(kg)) {
        Log::Error("Rigidbody2D: mass must be finite; kept " + std::to_string(mass_));
        return;
    }
    mass_ = kg;
    if (world_) world_->ApplyMass(*this);
}

Vec2 Rigidbody2D::CenterOfMass() const {
    // Box2D's value is used only for a dynamic body, where it reflects the mass data in force;
    // otherwise the answer is the centre set by hand, or zero.
    if (body_ && body_->GetType() == b2_dynamicBody) return {body_->GetLocalCenter().x, body_->GetLocalCenter().y};
    return hasCenterOfMass_ ? centerOfMass_ : Vec2{};
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    if (!Finite(local)) {
        Log::Error("Rigidbody2D: centre of mass must be finite; kept");
        return;
    }
    hasCenterOfMass_ = true;
    centerOfMass_ = local;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::ResetCenterOfMass() {
    hasCenterOfMass_ = false;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body would not feel the new gravity until something woke it. A held one must
        // stay asleep.
        if (!held_) body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    drag_ = drag;
    // Box2D gets no negative damping: a drag of -2 is stored as -2 but applied as 0.
    if (body_) body_->SetLinearDamping(drag < 0 ? 0 : drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag < 0 ? 0 : drag);
}

Vec2 Rigidbody2D::Velocity() const {
    if (held_) return {};
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!Finite(v)) {
        Log::Error("Rigidbody2D: velocity must be finite; kept");
        return;
    }
    velocity_ = v;
    // Kept for Release; until then Velocity() still reads zero.
    if (held_) {
        heldVelocity_ = v;
        return;
    }
    if (body_ && body_->GetType() != b2_staticBody) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (held_) return 0;
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    // Box2D would still turn a body of fixed rotation given a spin.
    if (FreezeRotation()) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (held_) {
        heldSpin_ = degreesPerSecond;
        return;
    }
    // Degrees to radians: 180 per second reaches Box2D as about 3.14.
    if (body_ && body_->GetType() != b2_staticBody) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetConstraints(int flags) {
    // Bits outside kFreezeAll are dropped, and freezeRotation_ is rewritten from the flags so the
    // two agree.
    constraints_ = flags & kFreezeAll;
    freezeRotation_ = (constraints_ & kFreezeRotation) != 0;
    if (!body_) return;
    bool fixed = freezeRotation_;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation makes Box2D recompute mass from the fixtures, which would lose the mass
        // set here, so it is applied again.
        if (world_) world_->ApplyMass(*this);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (Constraints() | kFreezeRotation) : (Constraints() & ~kFreezeRotation));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!body_) return;
    body_->SetEnabled(simulated);
    // Disabling a body in Box2D destroys its contacts; the exits queued by that go out now rather
    // than at the next step.
    if (world_) world_->FlushEvents();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Error("Rigidbody2D: force must be finite; ignored");
        return;
    }
    // Pushes on a held body are dropped, not saved for Release.
    if (!body_ || body_->GetType() != b2_dynamicBody || held_) return;
    // An impulse changes velocity at once, a force acts over the next step. On a 2 kg body, 10 as
    // an impulse adds 5 units per second; as a force over 0.02 s it adds 0.1.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque) || !body_ || body_->GetType() != b2_dynamicBody || FreezeRotation() || held_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Only records the target and leaves the body where it is; a later call replaces an earlier one.
// Position() therefore still gives the old place right after this.
void Rigidbody2D::MovePosition(Vec2 worldPoint) {
    if (!Finite(worldPoint)) {
        Log::Error("Rigidbody2D.MovePosition: point must be finite; ignored");
        return;
    }
    hasMoveTarget_ = true;
    moveTarget_ = worldPoint;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

Vec2 Rigidbody2D::Position() const {
    // Without a body the node's own transform answers, or zero when there is no node either.
    if (!body_) {
        Vec3 p = GetNode() ? GetNode()->Position() : Vec3{};
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (!body_) return GetNode() ? GetNode()->Rotation() : 0.0f;
    return body_->GetAngle() * kRad2Deg;
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (!body_) return Position();
    b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_ && !held_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    hasMaterial_ = true;
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) {
            if (c->SharedMaterial() != material) c->SetSharedMaterial(material);
        }
}

// One collider can own several fixtures, as a polygon cut into pieces does, so neighbouring
// fixtures of the same collider count once: A, A, B gives 2.
int Rigidbody2D::AttachedColliderCount() const {
    int n = 0;
    Collider2D* last = nullptr;
    if (!body_) return 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer); c && c != last) {
            ++n;
            last = c;
        }
    return n;
}

Collider2D* Rigidbody2D::AttachedCollider(int index) const {
    if (!body_ || index < 0) return nullptr;
    int n = 0;
    Collider2D* last = nullptr;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer); c && c != last) {
            // Compares before counting, over the same walk as AttachedColliderCount, so valid
            // indexes run from 0 to that count minus one. With A, A, B, index 1 gives B and index
            // 2 gives null.
            if (n++ == index) return c;
            last = c;
        }
    return nullptr;
}

}  // namespace Torvane::Engine
