/*
 * Passes contacts of a stone's body to one listener, with true for a start and false for an end,
 * after the base class has handled them. It also freezes the body during a pause, but only for a
 * stone with no boulder above it.
 */
#include "game/obstacles/catalogue/boxes/StoneCell.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/catalogue/boxes/RoundStone.h"

namespace Torvane::Game {

// The search starts at the parent; a stone without a parent is loose.
bool StoneCell::IsLoose() const {
    Engine::Node* parent = GetNode()->Parent();
    return !parent || !parent->GetComponentInParent<RoundStone>();
}

void StoneCell::OnObsStopState() {
    // A boulder holds this same body itself, so freezing it here too would give one body two
    // keepers.
    if (IsLoose()) _freeze.Stop(GetBody());
}

void StoneCell::OnObsRecoverState() { _freeze.Recover(GetBody()); }

void StoneCell::SetBodyType(Engine::RigidbodyType2D type) {
    if (_freeze.IsStopped()) {
        _freeze.SetSavedType(type);
    } else if (Engine::Rigidbody2D* body = GetBody()) {
        body->SetBodyType(type);
    }
}

void StoneCell::OnCollisionEnter2D(const Engine::Collision2D& c) {
    ObsRigidbodyBase::OnCollisionEnter2D(c);
    // Solid contacts can arrive without a collider and are then not passed on.
    if (callback && c.collider) callback(c.collider, true);
}

void StoneCell::OnCollisionExit2D(const Engine::Collision2D& c) {
    ObsRigidbodyBase::OnCollisionExit2D(c);
    if (callback && c.collider) callback(c.collider, false);
}

void StoneCell::OnTriggerEnter2D(Engine::Collider2D& other) {
    ObsRigidbodyBase::OnTriggerEnter2D(other);
    if (callback) callback(&other, true);
}

void StoneCell::OnTriggerExit2D(Engine::Collider2D& other) {
    ObsRigidbodyBase::OnTriggerExit2D(other);
    if (callback) callback(&other, false);
}

}  // namespace Torvane::Game
