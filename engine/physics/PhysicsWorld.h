#pragma once
// The engine service that runs Box2D for the scene. Installed once per engine with Install();
// it hooks Stage::FixedStep and, at every fixed step of 0.02 s:
//
//   1. pushes moved nodes into their bodies (a node whose transform changed since the last
//      write-back is teleported; velocities are kept), re-homes colliders whose node changed
//      parent and rebuilds those whose scale or place under their body changed;
//   2. steps Box2D by the fixed delta (never the frame delta);
//   3. writes every moved body's pose back to its node, children before parents, so a body
//      under a moving parent keeps its parent's motion on top of its own;
//   4. delivers the contact and trigger events queued during the step, then the stay events,
//      to the components of both nodes (and of the body's node for a collider on a child),
//      each hook inside the exception guard.
//
// Events are never sent from inside Box2D. Hooks see the poses the step produced; nodes they
// move are pushed into the bodies at the next step. Disabling or destroying a collider or a
// body ends its contacts and sends the exits at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;

namespace Torvane::Engine {

class Collider2D;
class Rigidbody2D;
class FixedJoint2D;
class PhysicsCallbacks;

class PhysicsWorld : public EngineService {
public:
    static constexpr float kDefaultGravityY = -9.8f;
    // Longest ray a query casts, world units: longer (or infinite) rays are cut to this.
    static constexpr float kMaxRayDistance = 10000.0f;
    // RaycastFirst looks this far first, then this many times farther each time it finds nothing.
    static constexpr float kFirstRayReach = 2.0f;
    static constexpr float kRayReachGrowth = 4.0f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // Makes the world, registers it as the engine's service and hooks the fixed step.
    static PhysicsWorld* Install(Engine& engine);
    // The world of the current engine, or null.
    static PhysicsWorld* Current();

    // One fixed step (what the FixedStep hook runs).
    void Step();
    uint64_t StepCount() const { return stepCount_; }
    // Pushes moved nodes into their bodies now, for queries made right after a move.
    void SyncTransforms();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // --- Collision filtering ---
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t LayerCollisionMask(int layer) const;
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // --- Queries (see Physics2D for the documented forms) ---
    int Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter, std::span<RaycastHit2D> results);
    RaycastHit2D RaycastFirst(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                              const std::function<bool(Collider2D&)>& accept);
    int OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results);
    int OverlapBox(Vec2 center, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                   std::span<Collider2D*> results);
    int OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    b2World& World() { return *world_; }
    size_t BodyCount() const { return bodies_.size(); }
    size_t ContactPairCount() const { return pairs_.size(); }

    // --- Used by the physics components ---
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body, bool teardown);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool teardown);
    void RebuildCollider(Collider2D& collider);
    void RefreshMaterial(Collider2D& collider);
    void AddJoint(FixedJoint2D& joint);
    void RemoveJoint(FixedJoint2D& joint);
    void RebuildJoint(FixedJoint2D& joint);
    void ApplyMass(Rigidbody2D& body);
    // Delivers queued events now (no-op while a delivery is already running: it drains them).
    void FlushEvents();

    // --- Called back from Box2D (PhysicsCallbacks) ---
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    void OnPreSolve(b2Contact* contact);
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
    void OnJointGone(b2Joint* joint);
    void OnFixtureGone(b2Fixture* fixture);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct ContactPair {
        Ref<Collider2D> a, b;  // a has the lower serial
        bool trigger = false;
        int touching = 0;
        std::vector<b2Contact*> contacts;
        // One-way passage: solid pairs with a one-way collider wait for the first PreSolve to
        // learn whether the other side lands (entered) or passes through (passing, until the
        // pair separates).
        bool oneWay = false;
        bool entered = false;
        bool passing = false;
    };
    enum class EventKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;
        ContactPoint2D points[2];  // normals from a to b
        int pointCount = 0;
        Vec2 velocityA{}, velocityB{};
    };

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    Rigidbody2D* FindRigidbody(const Collider2D& c) const;
    void Attach(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void Refilter(Collider2D& c);
    void RefilterAll();
    void PushTransforms();
    void PullTransforms();
    // Writes a body's stepped pose to its node, turning it by the step's change of angle.
    static void WritePose(Rigidbody2D& rb, Vec2 pos, float angle);
    void EnsureJoints();
    void CreateJoint(FixedJoint2D& j);
    void DestroyJoint(FixedJoint2D& j);
    void DeliverStays();
    void Deliver(const Event& e);
    void FillCollision(Collision2D& out, Collider2D& own, Collider2D& other, const ContactPoint2D* points, int count,
                       bool flip, Vec2 ownVelocity, Vec2 otherVelocity) const;
    void FillFromContact(Event& e, b2Contact* contact, bool swapped) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsCallbacks> callbacks_;
    b2Body* ground_ = nullptr;  // the world's anchor for joints without a connected body
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<FixedJoint2D*> joints_;
    std::map<PairKey, ContactPair> pairs_;
    std::set<PairKey> ignoredPairs_;
    uint32_t layerMasks_[32];
    std::vector<Event> events_;
    std::vector<std::pair<PairKey, bool>> stayScratch_;
    uint64_t nextSerial_ = 1;
    uint64_t stepCount_ = 0;
    bool delivering_ = false;
    int suppressEvents_ = 0;
};

}  // namespace Torvane::Engine
