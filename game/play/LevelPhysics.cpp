/*
 * Forwards a level's physics requests to the engine and copes with having no physics world:
 * gravity is then served from a local copy, and collision pairs are left alone.
 */
#include "game/play/LevelPhysics.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace Torvane::Game {

namespace {
// Scene tests run without a physics world; the level still keeps its gravity here.
Engine::Vec2 gGravity = LevelPhysics::kGravity;
}  // namespace

void LevelPhysics::SetGravity(Engine::Vec2 g) {
    // Stored even when a world exists, so Gravity() still has the last value set here once no
    // world is current.
    gGravity = g;
    if (Engine::PhysicsWorld::Current()) Engine::Physics2D::SetGravity(g);
}

Engine::Vec2 LevelPhysics::Gravity() { return Engine::PhysicsWorld::Current() ? Engine::Physics2D::Gravity() : gGravity; }

void LevelPhysics::SetGyroEnabled(bool on) { Engine::Input::SetGyroEnabled(on); }
bool LevelPhysics::GyroEnabled() { return Engine::Input::GyroEnabled(); }

void LevelPhysics::IgnoreCollisions(Engine::Node* a, Engine::Node* b) {
    if (!a || !b || !Engine::PhysicsWorld::Current()) return;
    // Ignoring works per collider pair: two solid colliders on `a` and three on `b` take six
    // calls.
    for (Engine::Collider2D* ca : a->GetComponents<Engine::Collider2D>())
        for (Engine::Collider2D* cb : b->GetComponents<Engine::Collider2D>())
            if (!ca->IsTrigger() && !cb->IsTrigger()) Engine::Physics2D::IgnoreCollision(*ca, *cb);
}

void LevelPhysics::SetWallTrigger(Engine::Node* walls, bool isTrigger) {
    if (!walls) return;
    for (Engine::Collider2D* c : walls->GetComponentsInChildren<Engine::Collider2D>(true)) c->SetTrigger(isTrigger);
}

}  // namespace Torvane::Game
