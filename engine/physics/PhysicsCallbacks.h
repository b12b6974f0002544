#pragma once
// Box2D's listener interfaces, forwarded to the world. Box2D calls these from inside a step
// (contacts) or from inside body and fixture destruction: they only record, never call game
// code.
#include <box2d/b2_world_callbacks.h>

namespace Torvane::Engine {

class PhysicsWorld;

class PhysicsCallbacks final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit PhysicsCallbacks(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    PhysicsWorld& world_;
};

}  // namespace Torvane::Engine
