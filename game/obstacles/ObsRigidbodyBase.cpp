/*
 * Applies the template's mass and friction to the object and lets both be changed later. The
 * methods that need the body ask GetBody each time and tolerate its absence.
 */
#include "game/obstacles/ObsRigidbodyBase.h"

#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/PhysicsMaterialUtil.h"

namespace Torvane::Game {

void ObsRigidbodyBase::OnObsAwake() {
    if (_physicsMaterialType == PhysicsMaterialType::Customize)
        Util::PhysicsMaterialUtil::SetPhysicsValue(GetNode(), _friction, 0);
    if (Engine::Rigidbody2D* body = GetBody()) body->SetMass(_mass == 0 ? kMinMass : _mass);
}

Engine::Rigidbody2D* ObsRigidbodyBase::GetBody() {
    // Looked up again while missing: a body may be added at run time (a key freed from its crate).
    if (!_body) _body.Reset(GetNode()->GetComponent<Engine::Rigidbody2D>());
    return _body.Get();
}

Engine::Vec3 ObsRigidbodyBase::GetVelocity() {
    Engine::Rigidbody2D* body = GetBody();
    return body ? Engine::Vec3{body->Velocity(), 0} : Engine::Vec3{};
}

void ObsRigidbodyBase::SetMass(float mass) {
    // Keeps the value as given: after SetMass(0), GetMass returns 0 while the body has 0.0001.
    _mass = mass;
    if (Engine::Rigidbody2D* body = GetBody()) body->SetMass(mass == 0 ? kMinMass : mass);
}

// Takes effect whatever `_physicsMaterialType` says; OnObsAwake checks that setting, this method
// doesn't.
void ObsRigidbodyBase::SetFriction(float friction) {
    _friction = friction;
    Util::PhysicsMaterialUtil::SetPhysicsValue(GetNode(), friction, 0);
}

}  // namespace Torvane::Game
