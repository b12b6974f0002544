/*
 * Gives one node's bodies and colliders the same friction and bounciness. A single material is
 * built per call and set on the bodies first, then on the colliders; a null node is ignored.
 */
#include "game/obstacles/PhysicsMaterialUtil.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Util {

void PhysicsMaterialUtil::SetPhysicsValue(Engine::Node* node, float friction, float bounciness) {
    if (!node) return;
    Engine::PhysicsMaterial2D material{friction, bounciness};
    for (Engine::Rigidbody2D* body : node->GetComponents<Engine::Rigidbody2D>()) body->SetSharedMaterial(material);
    for (Engine::Collider2D* collider : node->GetComponents<Engine::Collider2D>()) collider->SetSharedMaterial(material);
}

}  // namespace Torvane::Util
