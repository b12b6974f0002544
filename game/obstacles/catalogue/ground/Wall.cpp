/*
 * Turns a cat's collision with the wall into a scene move on the level root, in the direction of
 * the side on which the wall stands from the cat.
 */
#include "game/obstacles/catalogue/ground/Wall.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

void Wall::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    ObsBase::OnCollisionEnter2D(collision);
    // A character's colliders may sit on child nodes of its body.
    ObsBase* other = ObsOn(collision.collider);
    if (!other && collision.rigidbody) other = collision.rigidbody->GetNode()->GetComponent<ObsBase>();
    if (!other || other->GetObsTag() != ObsConstant::Cat) return;
    BaseRescue* root = GetRescueGame();
    if (!root) return;
    // A wall at x -5 with the cat at -4 gives kLeft; equal positions give kRight.
    root->OnSceneMove(GetNode()->Position().x < other->GetNode()->Position().x ? kLeft : kRight);
}

void Wall::FixWallCollider(bool isTrigger) {
    for (Engine::Collider2D* c : GetNode()->GetComponents<Engine::Collider2D>()) c->SetTrigger(isTrigger);
}

}  // namespace Torvane::Game
