/*
 * Hands Box2D's contact, filter and destruction callbacks straight to the PhysicsWorld it was
 * built with, adding no state or logic of its own; the old manifold passed to PreSolve is dropped
 * on the way.
 */
#include "engine/physics/PhysicsCallbacks.h"

#include "engine/physics/PhysicsWorld.h"

namespace Torvane::Engine {

void PhysicsCallbacks::BeginContact(b2Contact* contact) { world_.OnBeginContact(contact); }
void PhysicsCallbacks::EndContact(b2Contact* contact) { world_.OnEndContact(contact); }
void PhysicsCallbacks::PreSolve(b2Contact* contact, const b2Manifold*) { world_.OnPreSolve(contact); }
bool PhysicsCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) { return world_.ShouldCollide(a, b); }
void PhysicsCallbacks::SayGoodbye(b2Joint* joint) { world_.OnJointGone(joint); }
void PhysicsCallbacks::SayGoodbye(b2Fixture* fixture) { world_.OnFixtureGone(fixture); }

}  // namespace Torvane::Engine
