/*
 * Keeps the settings of a weld and passes the joint to the current PhysicsWorld when enabled. Most
 * of the work is the world's: the setters store a value and call Rebuild, which does nothing while
 * world_ is null, so a joint can be configured before it is enabled. Disabling and destruction
 * both withdraw it from the world it joined.
 */
#include "engine/physics/FixedJoint2D.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Engine {

void FixedJoint2D::Reflect(Reflector<FixedJoint2D>& r) {
    r.Field("connectedBody", &FixedJoint2D::connectedBody_);
    r.Field("anchor", &FixedJoint2D::anchor_);
    r.Field("connectedAnchor", &FixedJoint2D::connectedAnchor_);
    r.Field("autoConfigureConnectedAnchor", &FixedJoint2D::autoConfigure_);
    r.Field("enableCollision", &FixedJoint2D::enableCollision_);
    r.Field("frequency", &FixedJoint2D::frequency_);
    r.Field("dampingRatio", &FixedJoint2D::dampingRatio_);
}

FixedJoint2D::~FixedJoint2D() {
    if (world_) world_->RemoveJoint(*this);
}

void FixedJoint2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(*this);
}

void FixedJoint2D::OnDisable() {
    if (world_) world_->RemoveJoint(*this);
}

void FixedJoint2D::Rebuild() {
    if (world_) world_->RebuildJoint(*this);
}

void FixedJoint2D::SetConnectedBody(Rigidbody2D* body) {
    if (connectedBody_.Get() == body) return;
    connectedBody_.Reset(body);
    Rebuild();
}

void FixedJoint2D::SetAnchor(Vec2 anchor) {
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return;
    anchor_ = anchor;
    Rebuild();
}

void FixedJoint2D::SetConnectedAnchor(Vec2 anchor) {
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return;
    connectedAnchor_ = anchor;
    // An explicit anchor switches automatic placement off; left on, the anchor would be worked out
    // from the current poses instead.
    autoConfigure_ = false;
    Rebuild();
}

void FixedJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Rebuild();
}

void FixedJoint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Rebuild();
}

void FixedJoint2D::SetSpring(float frequency, float dampingRatio) {
    // Negative, NaN and infinite inputs become 0, which for the frequency means a rigid weld:
    // SetSpring(-2, 0.5) stores 0 and 0.5.
    frequency_ = std::isfinite(frequency) && frequency > 0 ? frequency : 0;
    dampingRatio_ = std::isfinite(dampingRatio) && dampingRatio > 0 ? dampingRatio : 0;
    Rebuild();
}

}  // namespace Torvane::Engine
