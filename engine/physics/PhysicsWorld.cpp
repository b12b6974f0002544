/*
 * Owns the Box2D world and keeps it in agreement with the scene nodes. A step pushes node poses
 * into bodies, creates joints that are still missing, steps Box2D, writes body poses back to
 * nodes, then delivers queued enters and exits, followed by stays. Contact callbacks update pairs_
 * and queue into events_; hooks run later, from FlushEvents or DeliverStays. Components hold raw
 * Box2D pointers, so adding, removing and rebuilding go through the methods here, which update
 * both sides together. Ray and overlap queries read the same world through one shared filter
 * check.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace Torvane::Engine {

namespace {

// Reads back the pointer that Attach stored in the fixture's user data; null for a fixture made
// without one. The const_cast only serves to call GetUserData, nothing is written through it.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The result can index layerMasks_ and serve as a shift count below 32: 31 stays 31, while -1 and
// 32 both become 0.
int SafeLayer(int layer) { return (layer >= 0 && layer < 32) ? layer : 0; }

// A body's frame: the node's world position and rotation, without its scale (scale lives in
// the shapes).
struct Frame {
    Vec2 position;
    float angle;  // radians
};
// The angle is that of the transformed x axis (a, b), so its length, the x scale, drops out: a =
// 0, b = 2 gives a quarter turn. A node mirrored in x (a = -1, b = 0) reads as turned by half a
// turn, and the mirroring stays in what ToBody returns.
Frame FrameOf(const Node& n) {
    const Affine2& m = n.WorldMatrix();
    return {m.Translation(), std::atan2(m.b, m.a)};
}
// The body frame is taken with scale 1, so the nodes' scale remains in the result and ends up in
// the shapes. For a collider on the body's own node this is therefore not the identity: scale (2,
// 3) gives a = 2, d = 3.
Affine2 ToBody(const Node& colliderNode, const Node& bodyNode) {
    Frame f = FrameOf(bodyNode);
    return Affine2::TRS(f.position, f.angle, {1, 1}).Inverse() * colliderNode.WorldMatrix();
}
// The tolerance absorbs the rounding left when a collider and its body move together, which would
// otherwise rebuild the fixtures. A NaN in either matrix fails its comparison and so counts as
// different.
bool SameTransform(const Affine2& x, const Affine2& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) <= e && std::fabs(x.b - y.b) <= e && std::fabs(x.c - y.c) <= e &&
           std::fabs(x.d - y.d) <= e && std::fabs(x.tx - y.tx) <= e && std::fabs(x.ty - y.ty) <= e;
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

bool Receives(Component* c) { return c->IsActiveAndEnabled(); }

// Calls `f` for every receiving component of the collider's node and, when the collider sits
// on a child of its body, of the body's node too.
template <class F>
void ForReceivers(Collider2D& own, F&& f) {
    Node* n = own.GetNode();
    if (!n) return;
    auto& comps = n->Components();
    // An index and a fresh size() each round, not iterators: a hook may add components and make
    // the list reallocate. Whether a component receives is also asked right before its call, so
    // one disabled by an earlier hook is passed over.
    for (size_t i = 0; i < comps.size(); ++i)
        if (Component* c = comps[i].get(); Receives(c)) f(c);
    // Asked after the hooks above have run, so their changes to the attachment count here.
    Rigidbody2D* rb = own.AttachedRigidbody();
    Node* bn = rb ? rb->GetNode() : nullptr;
    // When collider and body share a node the components were served above; a second round would
    // call them twice.
    if (bn && bn != n) {
        auto& bc = bn->Components();
        for (size_t i = 0; i < bc.size(); ++i)
            if (Component* c = bc[i].get(); Receives(c)) f(c);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, kDefaultGravityY))),
      callbacks_(std::make_unique<PhysicsCallbacks>(*this)) {
    // Box2D keeps these as raw pointers, so callbacks_ has to stay alive for as long as world_
    // uses it.
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    // All bits set: every layer meets every other until IgnoreLayerCollision clears a bit.
    for (uint32_t& m : layerMasks_) m = 0xFFFFFFFFu;
    // The default definition is a static body at the origin. It gets no fixture, so nothing can
    // touch it; CreateJoint uses it as the partner of joints that have no connected body.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (a service swapped out under a live scene) forget it.
    ++suppressEvents_;
    // Only the back pointers are cleared, no Box2D object is destroyed one by one: the bodies,
    // fixtures and joints all go with world_ below. With world_ null on a component, a later
    // Remove or Rebuild call from it would return at its first check.
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->world_ = nullptr;
    }
    for (FixedJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    // Freed here by hand, while callbacks_ still exists, and not left to the order in which
    // members are destroyed.
    world_.reset();
}

// A second call returns the world already installed and adds no further hook; two hooks would step
// the simulation twice per fixed step.
PhysicsWorld* PhysicsWorld::Install(Engine& engine) {
    if (PhysicsWorld* existing = engine.Service<PhysicsWorld>()) return existing;
    PhysicsWorld* w = engine.SetService(std::make_unique<PhysicsWorld>());
    engine.AddStageHook(Stage::FixedStep, [w] { w->Step(); });
    return w;
}

// Null without a current engine, or before the service is installed.
PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::Gravity() const { return ToVec(world_->GetGravity()); }

// A vector with a NaN or infinite part is refused as a whole and the old gravity stays. After a
// change dynamic bodies are woken, except held ones, which have to stay where they are pinned.
void PhysicsWorld::SetGravity(Vec2 g) {
    if (!Finite(g)) {
        Log::Error("Physics2D: gravity must be finite; kept " + std::to_string(Gravity().x) + ", " +
                   std::to_string(Gravity().y));
        return;
    }
    world_->SetGravity(ToB2(g));
    // Sleeping bodies would not notice the change.
    for (Rigidbody2D* b : bodies_)
        if (b->body_ && b->body_->GetType() == b2_dynamicBody && !b->held_) b->body_->SetAwake(true);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::Step() {
    ++stepCount_;
    // Poses go in before joints are made, because CreateJoint measures anchors and the reference
    // angle from where the bodies stand.
    PushTransforms();
    EnsureJoints();
    // The same fixed delta PushTransforms divides by: a velocity of distance / dt covers just that
    // distance in this call, if nothing gets in the way.
    world_->Step(static_cast<float>(Time::kFixedDelta), kVelocityIterations, kPositionIterations);
    // Nodes are written before hooks run, so game code sees poses from after the step. The flush
    // comes before the stays, so a pair's enter reaches its receivers ahead of its first stay.
    PullTransforms();
    FlushEvents();
    DeliverStays();
}

void PhysicsWorld::SyncTransforms() { PushTransforms(); }

void PhysicsWorld::PushTransforms() {
    const float dt = static_cast<float>(Time::kFixedDelta);
    // Colliders first: one whose node moved under another parent may change body.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        Node* n = c.GetNode();
        // Tested ahead of the version check, so a changed layer is picked up on a node that has
        // not moved. Comparing SafeLayer values keeps an out-of-range layer, stored as 0, from
        // refiltering on every push.
        if (SafeLayer(n->Layer()) != c.builtLayer_) Refilter(c);
        uint64_t version = n->TransformVersion();
        // A collider whose node is unchanged since the last look costs one comparison and no
        // matrix work.
        if (version == c.checkedVersion_) continue;
        c.checkedVersion_ = version;
        Rigidbody2D* rb = c.attached_;
        // FindRigidbody starts at the collider's own node, so a body on that node is the nearest
        // by definition and the walk up the parents can be skipped. In other cases a different
        // answer means the node was reparented, or a nearer body has appeared.
        if (!(rb && rb->GetNode() == n) && FindRigidbody(c) != rb) {
            RebuildCollider(c);
            continue;
        }
        if (c.fixtures_.empty()) {
            // No valid shape yet: a new scale may give it one.
            if (!rb || rb->body_) RebuildCollider(c);
            continue;
        }
        Node* bodyNode = rb ? rb->GetNode() : n;
        const Affine2& w = n->WorldMatrix();
        if (bodyNode == n) {
            // Same node: only the scale can change the shapes. Compare the linear part with the
            // rotation taken out.
            const Affine2& b = c.builtToBody_;
            // Squared axis lengths and the determinant are unaffected by rotation. Going from
            // scale (2, 1) to (3, 1) takes sx from 4 to 9 and rebuilds; a quarter turn (a = 0, b =
            // 2) leaves it at 4. The determinant catches what lengths miss: mirroring x keeps sx
            // at 1 but turns the determinant from 1 to -1. The tolerance grows with the value,
            // 5e-5 for a built length squared of 4.
            float sx = w.a * w.a + w.b * w.b, sy = w.c * w.c + w.d * w.d, det = w.Determinant();
            float bx = b.a * b.a + b.b * b.b, by = b.c * b.c + b.d * b.d, bdet = b.Determinant();
            if (std::fabs(sx - bx) > 1e-5f * (1 + bx) || std::fabs(sy - by) > 1e-5f * (1 + by) ||
                std::fabs(det - bdet) > 1e-5f * (1 + std::fabs(bdet))) {
                RebuildCollider(c);
                continue;
            }
        } else if (!SameTransform(ToBody(*n, *bodyNode), c.builtToBody_)) {
            // The collider moved, turned or scaled relative to its body. Had the two moved
            // together, ToBody would give the same matrix and the fixtures would stay.
            RebuildCollider(c);
            continue;
        }
        // A collider without a rigidbody carries its own static body along with the node. The
        // shapes are built in that body's frame, so a move or turn needs no rebuild; a non-finite
        // pose leaves the body where it was.
        if (c.ownBody_) {
            Frame f = FrameOf(*n);
            if (Finite(f.position) && std::isfinite(f.angle)) c.ownBody_->SetTransform(ToB2(f.position), f.angle);
        }
    }

    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        Node* n = rb->GetNode();
        uint64_t version = n->TransformVersion();
        bool swept = false;
        // WritePose records the version it leaves behind, so a difference here means something
        // other than the write-back changed the node's world transform, be it the node itself or a
        // parent.
        if (version != rb->syncedVersion_) {
            Frame f = FrameOf(*n);
            if (Finite(f.position) && std::isfinite(f.angle) && rb->moveByVelocity_ && body->GetType() == b2_kinematicBody &&
                !rb->held_) {
                // Swept there over this step (the move rule below), so riders feel the motion.
                rb->hasMoveTarget_ = rb->hasMoveRotation_ = true;
                rb->moveTarget_ = f.position;
                // The node's angle comes from atan2 and lies within half a turn of zero, while a
                // body's angle keeps counting. Whole turns are added until the two differ by at
                // most half a turn: with the body at 370 degrees and the node at 10, the target
                // becomes 370 and the body does not spin back a full round.
                float angle = f.angle, now = body->GetAngle();
                while (angle - now > b2_pi) angle -= 2 * b2_pi;
                while (angle - now < -b2_pi) angle += 2 * b2_pi;
                rb->moveRotation_ = angle * kRad2Deg;
                swept = true;
            } else if (Finite(f.position) && std::isfinite(f.angle)) {
                // Placed outright, with no sweep: whatever lies between the old pose and the new
                // one is not touched.
                body->SetTransform(ToB2(f.position), f.angle);
                if (rb->held_) {
                    rb->heldPosition_ = f.position;  // placed: held here from now on
                    rb->heldAngle_ = f.angle;
                } else if (body->GetType() != b2_staticBody) {
                    // SetTransform leaves a sleeping body asleep, and one set down in mid-air
                    // would hang there.
                    body->SetAwake(true);
                }
            } else {
                Log::Error("Rigidbody2D on " + n->Path() + ": node pose is not finite; body left where it was");
            }
            n->WorldMatrix();
            // Recorded after a non-finite pose too, so the error is logged once per change of the
            // node and not on every step.
            rb->syncedVersion_ = n->TransformVersion();
        }
        rb->restoreVelocity_ = false;
        if (rb->held_) {  // a move asked for meanwhile waits for the release
            rb->PinHeld();
            rb->preStepPosition_ = ToVec(body->GetPosition());
            rb->preStepAngle_ = body->GetAngle();
            continue;
        }
        if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
            // A requested move is carried out as a velocity lasting one step, so that contacts
            // feel it. The body's own motion is saved here and given back in PullTransforms;
            // without that it would fly on at the speed of the move.
            rb->savedVelocity_ = ToVec(body->GetLinearVelocity());
            rb->savedAngular_ = body->GetAngularVelocity();
            rb->restoreVelocity_ = true;
            // With a dt of 0.02, a target 0.5 away needs a speed of 25.
            if (rb->hasMoveTarget_) body->SetLinearVelocity(ToB2((rb->moveTarget_ - ToVec(body->GetPosition())) / dt));
            // moveRotation_ is in degrees and is used as it stands, with no wrapping: from a body
            // angle of 0, a target of 370 makes a full turn and ten degrees more.
            if (rb->hasMoveRotation_) body->SetAngularVelocity((rb->moveRotation_ * kDeg2Rad - body->GetAngle()) / dt);
            // Cleared at once, so one request drives one step.
            rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
            body->SetAwake(true);
        }
        // Comes after the move above, so a frozen axis stays put even when a move target asks for
        // it. Zeroing the velocity is half of the job: the solver can still push the body during
        // the step, and PullTransforms then restores the coordinate from frozenPosition_.
        int freeze = rb->constraints_ & kFreezePosition;
        if (freeze && body->GetType() != b2_staticBody) {
            b2Vec2 v = body->GetLinearVelocity();
            if (freeze & kFreezePositionX) v.x = 0;
            if (freeze & kFreezePositionY) v.y = 0;
            body->SetLinearVelocity(v);
            rb->frozenPosition_ = ToVec(body->GetPosition());
        }
        // The reference for the write-back: PullTransforms leaves the node alone when the body
        // still has exactly this pose, and WritePose turns the node by the difference to this
        // angle.
        rb->preStepPosition_ = ToVec(body->GetPosition());
        rb->preStepAngle_ = body->GetAngle();
        // The node already stands where the sweep ends: the write-back must not add the turn again.
        if (swept) {
            // If the body is stopped short of its target, the pose after the step differs from
            // these values and the node is brought back by the shortfall.
            rb->preStepPosition_ = rb->moveTarget_;
            rb->preStepAngle_ = rb->moveRotation_ * kDeg2Rad;
        }
    }

    // Riders: once every carrier's velocity for this step is known.
    for (Rigidbody2D* rb : bodies_) {
        rb->carrier_ = nullptr;
        b2Body* body = rb->body_;
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled() || rb->held_) continue;
        Node* parent = rb->GetNode()->Parent();
        Rigidbody2D* carrier = nullptr;
        // The nearest ancestor with a rigidbody is the carrier. If that one is static, disabled or
        // has no body, the rider has none: the search does not go on past it.
        for (Node* p = parent; p && !carrier; p = p->Parent()) carrier = p->GetComponent<Rigidbody2D>();
        if (!carrier || !carrier->body_ || !carrier->body_->IsEnabled() || carrier->body_->GetType() == b2_staticBody)
            continue;
        // Taken at the rider's centre of mass, so a turning carrier counts as well: at 1 radian
        // per second, a rider 2 units to the right of the carrier's centre gets (0, 2).
        const b2Vec2 v = carrier->body_->GetLinearVelocityFromWorldPoint(body->GetWorldCenter());
        // With the carrier at rest the rider is left untouched. Setting a velocity wakes a body,
        // and a rider woken on every step could not fall asleep.
        if (v.x == 0 && v.y == 0) continue;
        rb->carrier_ = carrier;
        // Kept so that PullTransforms can subtract exactly what is added here.
        rb->carryVelocity_ = ToVec(v);
        body->SetLinearVelocity(body->GetLinearVelocity() + v);
    }
}

void PhysicsWorld::WritePose(Rigidbody2D& rb, Vec2 pos, float angle) {
    Node* n = rb.GetNode();
    n->SetPosition(pos);
    // The turn is added to LocalRotation as a difference rather than set from a world angle, so a
    // rotation of several turns keeps its count. From 0.1 to 0.2 radians adds about 5.73 degrees;
    // an unchanged angle leaves the rotation exactly as it was.
    if (angle != rb.preStepAngle_) {
        float delta = (angle - rb.preStepAngle_) * kRad2Deg;
        Node* parent = n->Parent();
        // A mirrored parent turns its children the other way.
        if (parent && parent->WorldMatrix().Determinant() < 0) delta = -delta;
        n->SetLocalRotation(n->LocalRotation() + delta);
    }
    n->WorldMatrix();
    // Marks this pose as known, or the next push would take the write-back for a move made by game
    // code.
    rb.syncedVersion_ = n->TransformVersion();
}

void PhysicsWorld::PullTransforms() {
    // Deepest first: a child is written in its parent's frame from before the step, so when the
    // parent is written next the child moves with it.
    bool sorted = true;
    // Depth is the number of ancestors, counted afresh on each step because nodes can be
    // reparented. Depths 3, 1, 2 fail the test at the 2; a list already in order skips the sort.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        int d = 0;
        for (Node* p = bodies_[i]->GetNode()->Parent(); p; p = p->Parent()) ++d;
        bodies_[i]->depth_ = d;
        if (i > 0 && bodies_[i - 1]->depth_ < d) sorted = false;
    }
    // This reorders bodies_ itself. The riders' loop below depends on it, walking the list
    // backwards to get the shallowest first.
    if (!sorted)
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](Rigidbody2D* x, Rigidbody2D* y) { return x->depth_ > y->depth_; });

    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->held_) {  // a body that touched it may have woken and moved it
            rb->PinHeld();
            continue;
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        if (rb->carrier_) continue;  // written after its carrier, below
        // Done before the unchanged-pose test below, so that a body which could not move still
        // gets its own velocity back.
        if (rb->restoreVelocity_) {
            body->SetLinearVelocity(ToB2(rb->savedVelocity_));
            body->SetAngularVelocity(rb->savedAngular_);
            rb->restoreVelocity_ = false;
        }
        int freeze = rb->constraints_ & kFreezePosition;
        if (freeze) {
            // Undoes what the solver did along the frozen axes. SetTransform makes Box2D update
            // the body's fixtures in its broad phase, so it is called only if the position really
            // differs.
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (freeze & kFreezePositionX) {
                p.x = rb->frozenPosition_.x;
                v.x = 0;
            }
            if (freeze & kFreezePositionY) {
                p.y = rb->frozenPosition_.y;
                v.y = 0;
            }
            if (p != body->GetPosition()) body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        Vec2 pos = ToVec(body->GetPosition());
        float angle = body->GetAngle();
        // An exact comparison: a sleeping or static-looking body does not touch its node, so the
        // node's version and everything keyed on it stay as they are.
        if (pos == rb->preStepPosition_ && angle == rb->preStepAngle_) continue;
        Node* n = rb->GetNode();
        // A node moved since the push (it cannot be, no game code runs in between) is left alone.
        if (n->TransformVersion() != rb->syncedVersion_) continue;
        // A NaN written to the node would spread to its children, so the node keeps its last good
        // pose.
        if (!Finite(pos) || !std::isfinite(angle)) {
            Log::Error("Rigidbody2D on " + n->Path() + ": the body's pose is not finite; node not moved");
            continue;
        }
        WritePose(*rb, pos, angle);
    }

    // Riders, shallowest first, after their carriers: the pose Box2D gives already holds the
    // carrier's motion, so it is written as it stands (in the carrier's new frame) and the
    // velocity goes back to being relative to the carrier.
    for (auto it = bodies_.rbegin(); it != bodies_.rend(); ++it) {
        Rigidbody2D* rb = *it;
        if (!rb->carrier_) continue;
        b2Body* body = rb->body_;
        // A rider walking at 2 on a carrier moving at 3 is simulated at 5. If the solver leaves
        // that alone, it ends the step with 2 again; without the subtraction the carrier's speed
        // would be added anew on every step.
        body->SetLinearVelocity(body->GetLinearVelocity() - ToB2(rb->carryVelocity_));
        rb->carrier_ = nullptr;
        Vec2 pos = ToVec(body->GetPosition());
        float angle = body->GetAngle();
        if (!Finite(pos) || !std::isfinite(angle)) continue;
        WritePose(*rb, pos, angle);
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    // A second call while the body exists does nothing.
    if (rb.body_) return;
    Node* n = rb.GetNode();
    Frame f = FrameOf(*n);
    if (!Finite(f.position) || !std::isfinite(f.angle)) {
        Log::Error("Rigidbody2D on " + n->Path() + ": node pose is not finite; the body starts at the origin");
        f = {{0, 0}, 0};
    }
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    def.position = ToB2(f.position);
    def.angle = f.angle;
    // Velocity saved by RemoveBody comes back here. A held body starts still, and its velocity_
    // stays untouched in the component.
    if (Finite(rb.velocity_) && !rb.held_) def.linearVelocity = ToB2(rb.velocity_);
    if (std::isfinite(rb.angularVelocity_) && !rb.FreezeRotation() && !rb.held_)
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    // Box2D asserts on negative damping. With 0 as the first argument std::max also turns NaN into
    // 0, since the comparison with NaN is false.
    def.linearDamping = std::max(0.0f, rb.drag_);
    def.angularDamping = std::max(0.0f, rb.angularDrag_);
    def.gravityScale = std::isfinite(rb.gravityScale_) ? rb.gravityScale_ : 1.0f;
    def.fixedRotation = rb.FreezeRotation();
    def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep && !rb.held_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    if (rb.held_) {
        // A held body is pinned to the pose it is created with. It is created asleep, so the
        // waking state it would otherwise have had is remembered apart.
        rb.heldPosition_ = f.position;
        rb.heldAngle_ = f.angle;
        rb.heldAwake_ = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    }
    n->WorldMatrix();
    // The body was just built from this pose; recording the version keeps the next push from
    // placing it again.
    rb.syncedVersion_ = n->TransformVersion();
    bodies_.push_back(&rb);

    // Colliders below whose nearest body this now is move onto it.
    for (Collider2D* c : n->GetComponentsInChildren<Collider2D>())
        if (c->world_ == this && c->attached_ != &rb && FindRigidbody(*c) == &rb) RebuildCollider(*c);
    // Runs even when no collider moved over, so that a body without shapes also gets the
    // component's mass and centre.
    ApplyMass(rb);
}

// With `teardown` set, contacts that end here queue no events and the colliders are not given a
// new home. suppressEvents_ is a counter, not a flag, so nested teardowns do not switch events
// back on too early.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb, bool teardown) {
    if (!rb.body_) return;
    if (teardown) ++suppressEvents_;
    if (!rb.held_) {  // a held body keeps the motion it gets back
        // Saved into the component, from which AddBody starts the body again.
        rb.velocity_ = ToVec(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
    }
    // Gathered while attached_ still names this body: DestroyFixtures clears it, and afterwards
    // nothing would tell which colliders had been here.
    std::vector<Collider2D*> orphans;
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) {
            DestroyFixtures(*c);
            orphans.push_back(c);
        }
    // Box2D destroys the joints on the body along with it and reports them, so OnJointGone clears
    // their pointers. The components stay in joints_, and EnsureJoints tries them again on later
    // steps.
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    // Colliders still in play find their next home (a body higher up, or a static one).
    if (!teardown)
        for (Collider2D* c : orphans)
            if (c->IsActiveAndEnabled()) Attach(*c);
    // A single flush after the colliders have been attached again, so hooks for the exits run once
    // the lists are settled.
    if (teardown)
        --suppressEvents_;
    else
        FlushEvents();
}

// Gives the body the component's mass whatever its shapes weigh. The shapes, built with density 1,
// only settle the centre and how the mass is spread; the inertia is then scaled to the wanted
// mass. Needed after a change of fixtures too, as Box2D recomputes mass from density then.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    float mass = rb.mass_;
    // Zero, negative, NaN and infinite masses become a tiny positive one, since a dynamic body
    // needs some mass.
    if (!std::isfinite(mass) || mass <= 0) mass = 0.0001f;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // GetMassData reports inertia about the body's origin; taking off mass times distance squared
    // gives it about the shapes' centre. With mass 4, centre (1, 0) and I = 6 that leaves 2.
    float centroidInertia = md.I - md.mass * b2Dot(md.center, md.center);
    b2MassData out;
    out.center = rb.hasCenterOfMass_ ? ToB2(rb.centerOfMass_) : md.center;
    out.mass = mass;
    if (md.mass > 0 && centroidInertia > 0) {
        // Inertia about the shapes' centroid, carried to the chosen centre (parallel axes).
        float scaled = std::max(centroidInertia * (mass / md.mass), 1e-9f);
        b2Vec2 shift = out.center - md.center;
        // Three parts: the inertia about the shapes' centre, the move to the chosen centre, and
        // the move from there to the body's origin, which is the point SetMassData expects. Going
        // on with 2 at mass 4 and a wanted mass of 8, scaled is 4; keeping the centre (1, 0) gives
        // 4 + 0 + 8 = 12, from which Box2D takes the 8 off again.
        out.I = scaled + mass * b2Dot(shift, shift) + mass * b2Dot(out.center, out.center);
    } else {
        // A body with fixed rotation comes here as well, because Box2D keeps no inertia for it.
        out.I = 0;  // no solid shapes: the body does not turn
    }
    body->SetMassData(&out);
}

// ---------------------------------------------------------------------------------------------
// Colliders

PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider2D& a, const Collider2D& b) {
    // The lower serial goes first, so both argument orders give one key: 7 and 3 make {3, 7}
    // either way. Serials are counted up and not handed out again, so unlike an address a key
    // cannot pass to a later collider.
    return a.serial_ < b.serial_ ? PairKey{a.serial_, b.serial_} : PairKey{b.serial_, a.serial_};
}

// Searches from the collider's own node upwards and returns the nearest rigidbody component,
// whether or not it has a body yet; Attach checks body_ for itself.
Rigidbody2D* PhysicsWorld::FindRigidbody(const Collider2D& c) const {
    for (const Node* n = c.GetNode(); n; n = n->Parent())
        if (Rigidbody2D* rb = n->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    // Zero means no serial yet. Once given, it stays with the collider through removal and
    // re-adding, which is why pairs set to ignore each other remain valid.
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    colliders_.push_back(&c);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool teardown) {
    if (c.world_ != this) return;
    if (teardown) ++suppressEvents_;
    // Before c leaves colliders_ and loses its world, so the contacts ending here still find a
    // complete collider and can queue their exits.
    DestroyFixtures(c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    c.world_ = nullptr;
    // Ignored pairs are dropped when the collider goes for good. One that is merely taken out
    // keeps them for its return.
    if (teardown || c.IsDestroying()) {
        for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();)
            it = (it->first == c.serial_ || it->second == c.serial_) ? ignoredPairs_.erase(it) : std::next(it);
    }
    if (teardown)
        --suppressEvents_;
    else
        FlushEvents();
}

// Destroys the fixtures and builds new ones. A pair touching at that moment therefore gets an exit
// now, and an enter again once a later step finds the new fixtures in contact.
void PhysicsWorld::RebuildCollider(Collider2D& c) {
    if (c.world_ != this) return;
    DestroyFixtures(c);
    Attach(c);
    FlushEvents();
}

void PhysicsWorld::Attach(Collider2D& c) {
    Node* n = c.GetNode();
    n->WorldMatrix();
    // Version and layer are recorded ahead of the early returns below. A collider that waits for
    // its body or has a bad shape is thus not tried again on each push, but when its node changes
    // or something rebuilds it.
    c.checkedVersion_ = n->TransformVersion();
    c.builtLayer_ = SafeLayer(n->Layer());
    Rigidbody2D* rb = FindRigidbody(c);
    b2Body* body = nullptr;
    Node* bodyNode = n;
    if (rb) {
        if (!rb->body_) return;  // its body is not in play yet: it takes the collider when it is
        body = rb->body_;
        bodyNode = rb->GetNode();
    }
    Affine2 toBody = ToBody(*n, *bodyNode);
    ShapeList shapes;
    // The matrix is checked first, so BuildShapes is handed finite numbers only.
    bool ok = std::isfinite(toBody.a) && std::isfinite(toBody.b) && std::isfinite(toBody.c) && std::isfinite(toBody.d) &&
              std::isfinite(toBody.tx) && std::isfinite(toBody.ty) && c.BuildShapes(toBody, shapes) && !shapes.empty();
    c.builtToBody_ = toBody;
    if (!ok) {
        // One log line per bad spell: the flag is cleared as soon as the shape is valid again.
        if (!c.badShapeLogged_)
            Log::Error(c.Describe() + ": invalid shape (zero, negative or non-finite size or points); it has no fixture");
        c.badShapeLogged_ = true;
        return;
    }
    c.badShapeLogged_ = false;
    if (!body) {
        Frame f = FrameOf(*n);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(f.position);
        def.angle = f.angle;
        // Made after the shapes have been accepted, so a rejected collider leaves no empty static
        // body behind. DestroyFixtures frees it.
        c.ownBody_ = world_->CreateBody(&def);
        body = c.ownBody_;
    }
    c.attached_ = rb;
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        // CreateFixture copies the shape, so the list can go out of scope at the end of this call.
        fd.shape = shape.get();
        fd.friction = std::max(0.0f, c.material_.friction);
        fd.restitution = std::max(0.0f, c.material_.bounciness);
        // A trigger adds no mass. Solid shapes weigh as much as their area, which spreads the mass
        // between them before ApplyMass sets the total.
        fd.density = c.isTrigger_ ? 0.0f : 1.0f;
        fd.isSensor = c.isTrigger_;
        fd.filter.categoryBits = static_cast<uint16>(0);  // layers are checked in ShouldCollide
        fd.filter.maskBits = 0;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    // Creating fixtures made Box2D work out the mass from density, so the component's value is put
    // back, once, when all shapes are on.
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    // Remembered before attached_ is cleared below: the mass must be applied to the body these
    // shapes have left.
    Rigidbody2D* rb = c.attached_;
    // Box2D reports fixtures to the destruction listener when they go with their body, not for a
    // direct DestroyFixture. OnFixtureGone therefore does not shrink this list while it is being
    // walked.
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.attached_ = nullptr;
    // The remaining shapes may have another centre and another inertia.
    if (rb && rb->body_) ApplyMass(*rb);
}

void PhysicsWorld::RefreshMaterial(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(std::max(0.0f, c.material_.friction));
        f->SetRestitution(std::max(0.0f, c.material_.bounciness));
        // A contact keeps the mixed friction and restitution from when it was made, so existing
        // ones are reset by hand. The list belongs to the whole body, hence the test that the
        // contact involves this fixture.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
    }
}

void PhysicsWorld::Refilter(Collider2D& c) {
    // ShouldCollide reads builtLayer_, so it has to be current before Box2D is told to filter
    // again.
    c.builtLayer_ = SafeLayer(c.GetNode()->Layer());
    for (b2Fixture* f : c.fixtures_) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_) Refilter(*c);
}

void PhysicsWorld::OnFixtureGone(b2Fixture* f) {
    // Box2D frees fixtures with their body; colliders drop the pointer.
    if (Collider2D* c = ColliderOf(f)) {
        auto& list = c->fixtures_;
        list.erase(std::remove(list.begin(), list.end(), f), list.end());
    }
}

// ---------------------------------------------------------------------------------------------
// Filtering

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics2D.IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    // Both directions are written, as ShouldCollide looks at one side only and may get the
    // fixtures in either order. Layers 3 and 5 change bit 5 of mask 3 and bit 3 of mask 5.
    uint32_t ba = 1u << a, bb = 1u << b;
    if (ignore) {
        layerMasks_[a] &= ~bb;
        layerMasks_[b] &= ~ba;
    } else {
        layerMasks_[a] |= bb;
        layerMasks_[b] |= ba;
    }
    // Colliders already touching are judged by the new masks too, not just future contacts.
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Layers out of range are reported as not ignored, without a log line.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMasks_[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const { return layerMasks_[SafeLayer(layer)]; }

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    // A collider not yet added to a world has no serial; it gets one here, so a pair can be
    // ignored before either side is in play.
    if (a.serial_ == 0) a.serial_ = nextSerial_++;
    if (b.serial_ == 0) b.serial_ = nextSerial_++;
    PairKey key = KeyOf(a, b);
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
    Refilter(a);
    Refilter(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    // A collider without a serial cannot be in the set; testing for zero first avoids the lookup.
    return a.serial_ && b.serial_ && ignoredPairs_.count(KeyOf(a, b)) > 0;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
    // Asked by Box2D about a pair of fixtures before it keeps a contact. Layers come from
    // builtLayer_, which is always within 0..31, and not from the node, so a changed layer takes
    // effect through Refilter. A fixture without a collider meets everything.
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    if ((layerMasks_[a->builtLayer_] & (1u << b->builtLayer_)) == 0) return false;
    if (!ignoredPairs_.empty() && ignoredPairs_.count(KeyOf(*a, *b))) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Contacts and events

void PhysicsWorld::FillFromContact(Event& e, b2Contact* contact, bool swapped) const {
    // `swapped` tells that fixture A belongs to the event's b. Event sides go by serial while
    // Box2D orders fixtures in its own way, so normal and velocities are turned round to fit a and
    // b.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int count = contact->GetManifold()->pointCount;
    Vec2 n = ToVec(wm.normal);  // from fixture A to fixture B
    if (swapped) n = -n;
    e.pointCount = count;
    for (int i = 0; i < count && i < 2; ++i) {
        e.points[i].point = ToVec(wm.points[i]);
        e.points[i].normal = n;
        e.points[i].separation = wm.separations[i];
    }
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Velocities are taken at the first contact point, which includes the speed that comes from
    // turning. Without a point, body A's centre of mass is used.
    b2Vec2 at = count > 0 ? wm.points[0] : ba->GetWorldCenter();
    Vec2 va = ToVec(ba->GetLinearVelocityFromWorldPoint(at));
    Vec2 vb = ToVec(bb->GetLinearVelocityFromWorldPoint(at));
    e.velocityA = swapped ? vb : va;
    e.velocityB = swapped ? va : vb;
}

void PhysicsWorld::OnBeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    // From here on ca is the collider with the lower serial, but the contact's fixtures keep their
    // order; `swapped` carries the difference to FillFromContact.
    bool swapped = ca->serial_ > cb->serial_;
    if (swapped) std::swap(ca, cb);
    PairKey key{ca->serial_, cb->serial_};
    ContactPair& pair = pairs_[key];
    // Set up on the first fixture contact of the pair. A one-way pair starts as not entered:
    // whether it counts as touching is decided in OnPreSolve, where the direction of approach is
    // looked at.
    if (pair.touching == 0) {
        pair.a.Reset(ca);
        pair.b.Reset(cb);
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        pair.oneWay = !pair.trigger && (ca->oneWay_ || cb->oneWay_);
        pair.entered = !pair.oneWay;
        pair.passing = false;
    }
    pair.contacts.push_back(contact);
    // Counts fixture contacts, as a collider can have several fixtures. The first one sends the
    // enter; when a second raises the count to 2, nothing is sent. The count is raised even while
    // events are suppressed, so that it still matches the ends reported later.
    if (++pair.touching != 1 || pair.oneWay || suppressEvents_) return;
    Event e;
    e.kind = pair.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    e.a.Reset(ca);
    e.b.Reset(cb);
    if (!pair.trigger) FillFromContact(e, contact, swapped);
    events_.push_back(std::move(e));
}

void PhysicsWorld::OnEndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    bool swapped = ca->serial_ > cb->serial_;
    if (swapped) std::swap(ca, cb);
    auto it = pairs_.find({ca->serial_, cb->serial_});
    // No entry means the beginning of this contact was not recorded, so there is nothing to count
    // down.
    if (it == pairs_.end()) return;
    ContactPair& pair = it->second;
    auto& list = pair.contacts;
    list.erase(std::remove(list.begin(), list.end(), contact), list.end());
    if (--pair.touching > 0) return;
    // Copied out, because erasing the entry ends the life of `pair`.
    bool trigger = pair.trigger;
    bool entered = pair.entered;
    pairs_.erase(it);
    // A one-way pair that passed through without landing had no enter, so it gets no exit either.
    if (suppressEvents_ || !entered) return;
    Event e;
    e.kind = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
    e.a.Reset(ca);
    e.b.Reset(cb);
    if (!trigger) {
        // Only the velocities of the bodies' centres are filled in; the manifold of a contact that
        // has ended is not read.
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        Vec2 va = ToVec(ba->GetLinearVelocity()), vb = ToVec(bb->GetLinearVelocity());
        e.velocityA = swapped ? vb : va;
        e.velocityB = swapped ? va : vb;
    }
    events_.push_back(std::move(e));
}

void PhysicsWorld::OnPreSolve(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || (!ca->oneWay_ && !cb->oneWay_)) return;
    bool swapped = ca->serial_ > cb->serial_;
    // Here ca and cb keep the contact's fixture order; only the key is sorted. That is why the two
    // are put in order again below before the event is filled.
    auto it = pairs_.find(swapped ? PairKey{cb->serial_, ca->serial_} : PairKey{ca->serial_, cb->serial_});
    if (it == pairs_.end() || !it->second.oneWay) return;
    ContactPair& pair = it->second;
    if (pair.passing) {
        // Disabling holds for the current step alone, as Box2D enables the contact again when it
        // next updates it. A pair on its way through therefore has to be disabled here each time.
        contact->SetEnabled(false);
        return;
    }
    // Once landed the pair stays solid until it separates, even if the other side starts to move
    // up.
    if (pair.entered) return;
    // First touch: the other side lands when it meets the platform's upper face moving down
    // onto it (or resting); from below or the sides it passes through until they separate.
    bool platformIsA = ca->oneWay_;
    Collider2D* platform = platformIsA ? ca : cb;
    b2Fixture* pf = platformIsA ? contact->GetFixtureA() : contact->GetFixtureB();
    b2Fixture* of = platformIsA ? contact->GetFixtureB() : contact->GetFixtureA();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 normal = ToVec(wm.normal);      // A -> B
    if (!platformIsA) normal = -normal;  // platform -> other
    // The platform's own up, so a turned platform is solid on the side its node calls up.
    Vec2 up = platform->GetNode()->TransformDirection({0, 1});
    b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : of->GetBody()->GetWorldCenter();
    Vec2 rel = ToVec(of->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                     pf->GetBody()->GetLinearVelocityFromWorldPoint(at));
    // For an upright platform, up is (0, 1). A body falling at 3 onto it has normal (0, 1) and rel
    // (0, -3): 1 > 0.5 and -3 <= 0.5, so it lands. Coming from below, the normal is (0, -1) and
    // fails the first test; rising at 2 with the normal already up fails the second. The margin of
    // 0.5 lets a resting body jitter a little.
    bool lands = Vec2::Dot(normal, up) > 0.5f && Vec2::Dot(rel, up) <= 0.5f;
    if (!lands) {
        pair.passing = true;
        contact->SetEnabled(false);
        return;
    }
    // Set before the suppression check, so the pair counts as touching even when its enter is not
    // sent.
    pair.entered = true;
    if (suppressEvents_) return;
    Collider2D* low = swapped ? cb : ca;
    Collider2D* high = swapped ? ca : cb;
    Event e;
    e.kind = EventKind::CollisionEnter;
    e.a.Reset(low);
    e.b.Reset(high);
    FillFromContact(e, contact, swapped);
    events_.push_back(std::move(e));
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    if (!a.serial_ || !b.serial_) return false;
    auto it = pairs_.find(KeyOf(a, b));
    // The `entered` test leaves out a one-way pair that is passing through: its shapes overlap,
    // but it does not count as contact.
    return it != pairs_.end() && it->second.touching > 0 && it->second.entered;
}

void PhysicsWorld::FillCollision(Collision2D& out, Collider2D& own, Collider2D& other, const ContactPoint2D* points,
                                 int count, bool flip, Vec2 ownVelocity, Vec2 otherVelocity) const {
    out.collider = &other;
    out.rigidbody = other.AttachedRigidbody();
    out.ownCollider = &own;
    out.ownRigidbody = own.AttachedRigidbody();
    // At most two points, the number Box2D has in a manifold and the loop copies.
    out.contactCount = std::min(count, 2);
    // Stored normals point from a to b; the receiver wants other -> own.
    for (int i = 0; i < out.contactCount; ++i) {
        out.contacts[static_cast<size_t>(i)] = points[i];
        // A ball (a) on a floor (b) has the stored normal (0, -1). The ball receives (0, 1),
        // pointing at it from the floor; the floor gets the stored (0, -1), which already points
        // at it from the ball.
        out.contacts[static_cast<size_t>(i)].normal = flip ? points[i].normal : -points[i].normal;
    }
    out.normal = out.contactCount > 0 ? out.contacts[0].normal : Vec2{};
    // How the other side moves as seen from the receiver: falling at 5 onto a floor at rest gives
    // (0, 5).
    out.relativeVelocity = otherVelocity - ownVelocity;
    out.otherVelocity = otherVelocity;
}

void PhysicsWorld::Deliver(const Event& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // One of the colliders may be gone since the event was queued; then neither side hears of it.
    if (!a || !b) return;
    switch (e.kind) {
        case EventKind::TriggerEnter:
            ForReceivers(*a, [b](Component* c) { Guard::RunHook(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*b); }); });
            ForReceivers(*b, [a](Component* c) { Guard::RunHook(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*a); }); });
            break;
        case EventKind::TriggerExit:
            ForReceivers(*a, [b](Component* c) { Guard::RunHook(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*b); }); });
            ForReceivers(*b, [a](Component* c) { Guard::RunHook(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*a); }); });
            break;
        case EventKind::CollisionEnter:
        case EventKind::CollisionExit: {
            bool enter = e.kind == EventKind::CollisionEnter;
            const char* name = enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
            Collision2D forA, forB;
            // One Collision2D per side, shared by all receivers there. The velocities change
            // places together with the roles.
            FillCollision(forA, *a, *b, e.points, e.pointCount, false, e.velocityA, e.velocityB);
            FillCollision(forB, *b, *a, e.points, e.pointCount, true, e.velocityB, e.velocityA);
            ForReceivers(*a, [&](Component* c) {
                Guard::RunHook(c, name, [&] { enter ? c->OnCollisionEnter2D(forA) : c->OnCollisionExit2D(forA); });
            });
            ForReceivers(*b, [&](Component* c) {
                Guard::RunHook(c, name, [&] { enter ? c->OnCollisionEnter2D(forB) : c->OnCollisionExit2D(forB); });
            });
            break;
        }
    }
}

void PhysicsWorld::FlushEvents() {
    // A hook that removes a collider ends up here again while the outer loop runs. Returning
    // leaves its events to that loop, which keeps the order and avoids delivering from within a
    // delivery.
    if (delivering_ || suppressEvents_) return;
    delivering_ = true;
    // Hooks may queue more (a disabled collider's exits): the index loop takes them too.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, since a hook may add to events_ and move its storage while this event is still
        // in use.
        Event e = events_[i];
        Deliver(e);
    }
    events_.clear();
    delivering_ = false;
}

void PhysicsWorld::DeliverStays() {
    // The keys are collected first, because hooks may change pairs_ and upset a running iteration.
    // A pair that entered in this same step is included, so its first stay follows its enter
    // directly.
    stayScratch_.clear();
    for (auto& [key, pair] : pairs_)
        if (pair.touching > 0 && pair.entered) stayScratch_.emplace_back(key, pair.trigger);
    // Keeps FlushEvents from delivering inside the hooks; what they queue is sent by the inner
    // loop below.
    delivering_ = true;
    for (size_t i = 0; i < stayScratch_.size(); ++i) {
        // Hooks may end contacts: look each pair up again.
        auto it = pairs_.find(stayScratch_[i].first);
        if (it == pairs_.end() || it->second.touching == 0) continue;
        Collider2D* a = it->second.a.Get();
        Collider2D* b = it->second.b.Get();
        if (!a || !b) continue;
        if (it->second.trigger) {
            ForReceivers(*a, [b](Component* c) { Guard::RunHook(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(*b); }); });
            ForReceivers(*b, [a](Component* c) { Guard::RunHook(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(*a); }); });
        } else {
            Event e;
            b2Contact* contact = it->second.contacts.empty() ? nullptr : it->second.contacts.front();
            // The pair's a has the lower serial, so fixture A belonging to another collider means
            // the contact is the other way round. One contact stands for the pair, even if several
            // fixtures touch.
            if (contact) FillFromContact(e, contact, ColliderOf(contact->GetFixtureA()) != a);
            Collision2D forA, forB;
            FillCollision(forA, *a, *b, e.points, e.pointCount, false, e.velocityA, e.velocityB);
            FillCollision(forB, *b, *a, e.points, e.pointCount, true, e.velocityB, e.velocityA);
            ForReceivers(*a,
                         [&](Component* c) { Guard::RunHook(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(forA); }); });
            ForReceivers(*b,
                         [&](Component* c) { Guard::RunHook(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(forB); }); });
        }
        // Exits sent by hooks above go out in order, before the next pair's stay.
        for (size_t k = 0; k < events_.size(); ++k) {
            Event ev = events_[k];
            Deliver(ev);
        }
        events_.clear();
    }
    delivering_ = false;
}

// ---------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::AddJoint(FixedJoint2D& j) {
    if (j.world_ == this) return;
    j.world_ = this;
    // Listed even if CreateJoint cannot make the joint yet, so that EnsureJoints keeps trying.
    joints_.push_back(&j);
    CreateJoint(j);
}

void PhysicsWorld::RemoveJoint(FixedJoint2D& j) {
    if (j.world_ != this) return;
    DestroyJoint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
    j.world_ = nullptr;
}

void PhysicsWorld::RebuildJoint(FixedJoint2D& j) {
    if (j.world_ != this) return;
    DestroyJoint(j);
    CreateJoint(j);
}

void PhysicsWorld::DestroyJoint(FixedJoint2D& j) {
    if (j.joint_) {
        world_->DestroyJoint(j.joint_);
        // Box2D does not report a joint destroyed directly, so OnJointGone will not clear this
        // pointer.
        j.joint_ = nullptr;
    }
}

void PhysicsWorld::CreateJoint(FixedJoint2D& j) {
    if (j.joint_) return;
    Rigidbody2D* own = j.GetNode()->GetComponent<Rigidbody2D>();
    // Returns without a log line: the joint's body may simply not be in play yet, and EnsureJoints
    // asks again on each step.
    if (!own || !own->body_) return;
    Rigidbody2D* other = j.connectedBody_.Get();
    if (other == own) return;
    b2Body* bodyB = nullptr;
    if (other) {
        if (!other->body_) return;  // made once the other body is in play
        bodyB = other->body_;
    } else {
        // Welded to the world: to the hidden static body at the origin that stands for it.
        bodyB = ground_;
    }
    b2Body* bodyA = own->body_;
    b2WeldJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = ToB2(j.anchor_);
    b2Vec2 worldAnchor = bodyA->GetWorldPoint(def.localAnchorA);
    // Picks the point on the other body that coincides with the anchor now, so the weld starts
    // without a pull. With this body at (2, 0), anchor (1, 0) and the other at (5, 0), both
    // unturned, the world anchor is (3, 0) and the connected anchor (-2, 0). It is stored in the
    // component and worked out anew each time the joint is made.
    if (j.autoConfigure_) j.connectedAnchor_ = ToVec(bodyB->GetLocalPoint(worldAnchor));
    def.localAnchorB = ToB2(j.connectedAnchor_);
    // Welds the bodies at the angle they have to each other at this moment.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = j.enableCollision_;
    // Without a frequency the weld stays rigid. Otherwise frequency and damping ratio are
    // converted using the inertia of both bodies, so the result belongs to the masses they have at
    // creation.
    if (j.frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, j.frequency_, j.dampingRatio_, bodyA, bodyB);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
    // Without the auto anchor the bodies are pulled together at once by the solver.
}

void PhysicsWorld::EnsureJoints() {
    for (FixedJoint2D* j : joints_)
        if (!j->joint_) CreateJoint(*j);
}

void PhysicsWorld::OnJointGone(b2Joint* joint) {
    // Runs while Box2D is destroying one of the joint's bodies; the component stays in joints_.
    if (auto* j = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {
// The check shared by rays and overlaps. A fixture without a collider is no result, since there
// would be nothing to return.
bool Accepts(const b2Fixture* f, const ContactFilter2D& filter) {
    const Collider2D* c = ColliderOf(f);
    if (!c) return false;
    if (f->IsSensor() && !filter.useTriggers) return false;
    return filter.AcceptsLayer(c->Layer());
}

// Keeps the `limit` nearest colliders met by a ray, nearest first (one hit per collider: a
// capsule is three fixtures). Once it holds `limit` of them it clips the ray to the farthest it
// keeps, so Box2D stops visiting shapes beyond: a cast costs what it keeps, not every shape
// along the ray.
class RayCollector final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        Collider2D* collider;
        b2Vec2 point, normal;
        float fraction;
    };
    RayCollector(const ContactFilter2D& filter, std::vector<Hit>& hits, size_t limit)
        : filter_(filter), hits_(hits), limit_(limit) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D reads the returned value as the ray's new length: -1 passes over the fixture, a
        // fraction cuts the ray there, 1 leaves it whole.
        if (!Accepts(f, filter_)) return -1.0f;
        Collider2D* c = ColliderOf(f);
        // Fixtures arrive in no set order, so a nearer one of the same collider may come later and
        // then replaces the hit. With limit 2 and hits at 0.2 and 0.6, a new collider at 0.4
        // pushes out 0.6 and the ray is cut at 0.4.
        auto same = std::find_if(hits_.begin(), hits_.end(), [c](const Hit& h) { return h.collider == c; });
        if (same != hits_.end()) {
            if (fraction >= same->fraction) return Clip();
            hits_.erase(same);
        } else if (hits_.size() >= limit_) {
            if (fraction >= hits_.back().fraction) return Clip();
            hits_.pop_back();
        }
        Hit h{f, c, point, normal, fraction};
        hits_.insert(std::upper_bound(hits_.begin(), hits_.end(), h,
                                      [](const Hit& x, const Hit& y) { return x.fraction < y.fraction; }),
                     h);
        return Clip();
    }

private:
    // back() needs a limit above zero; Raycast returns early for an empty result span.
    float Clip() const { return hits_.size() >= limit_ ? hits_.back().fraction : 1.0f; }
    const ContactFilter2D& filter_;
    std::vector<Hit>& hits_;
    size_t limit_;
};

// The nearest fixture a predicate accepts: every accepted hit clips the ray, so only shapes in
// front of the best hit so far are visited.
class FirstRayCollector final : public b2RayCastCallback {
public:
    // Both arguments are held by reference and must outlive the collector.
    FirstRayCollector(const ContactFilter2D& filter, const std::function<bool(Collider2D&)>& accept)
        : filter_(filter), accept_(accept) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, filter_)) return -1.0f;
        Collider2D* c = ColliderOf(f);
        // The predicate is asked in the order of the visits, not by distance, so it may see
        // colliders that lie behind the final hit.
        if (!accept_(*c)) return -1.0f;
        // Overwrites without comparing: the ray was cut at the previous hit, so what is reported
        // now is no farther away.
        best = {f, c, point, normal, fraction};
        found = true;
        return fraction;
    }
    RayCollector::Hit best{};
    bool found = false;

private:
    const ContactFilter2D& filter_;
    const std::function<bool(Collider2D&)>& accept_;
};

// Gathers the colliders that really overlap a point or shape. The box query only offers candidates
// by their bounds, so each is tested exactly here.
class OverlapCollector final : public b2QueryCallback {
public:
    OverlapCollector(const ContactFilter2D& filter, const b2Shape* shape, b2Transform xf, b2Vec2 point, bool isPoint)
        : filter_(filter), shape_(shape), xf_(xf), point_(point), isPoint_(isPoint) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(f, filter_)) return true;
        bool hit = false;
        if (isPoint_) {
            hit = f->TestPoint(point_);
        } else {
            // b2TestOverlap compares one child at a time, so a shape with several is gone through
            // until one overlaps.
            for (int32 i = 0; i < f->GetShape()->GetChildCount() && !hit; ++i)
                hit = b2TestOverlap(shape_, 0, f->GetShape(), i, xf_, f->GetBody()->GetTransform());
        }
        if (hit) {
            Collider2D* c = ColliderOf(f);
            // Each collider is listed once, however many of its fixtures overlap.
            if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        }
        // Carries on even when the caller's span is too small for what was found; the surplus is
        // cut off afterwards.
        return true;
    }
    std::vector<Collider2D*> found;

private:
    const ContactFilter2D& filter_;
    const b2Shape* shape_;
    b2Transform xf_;
    b2Vec2 point_;
    bool isPoint_;
};

// Reused between casts to save an allocation per ray, with one buffer per thread. Its contents
// last until the next Raycast on that thread.
thread_local std::vector<RayCollector::Hit> tRayHits;
}  // namespace

namespace {
// The checked segment of a ray, or false (with a log line for a bad origin or direction) when it
// meets nothing.
bool RaySegment(Vec2 origin, Vec2 direction, float& distance, b2Vec2& p1, b2Vec2& p2) {
    if (!Finite(origin) || !Finite(direction)) {
        Log::Error("Physics2D.Raycast: origin and direction must be finite; no hits");
        return false;
    }
    float len = direction.Length();
    if (len < 1e-9f) {
        Log::Error("Physics2D.Raycast: zero direction; no hits");
        return false;
    }
    // No log line here: a ray without length simply meets nothing. An infinite distance passes and
    // is cut to kMaxRayDistance.
    if (std::isnan(distance) || distance <= 0) return false;
    distance = std::min(distance, PhysicsWorld::kMaxRayDistance);
    // The direction's length does not matter: (0, 2) with distance 5 ends 5 units up, not 10.
    Vec2 dir = direction / len;
    p1 = ToB2(origin);
    p2 = ToB2(origin + dir * distance);
    // Far from the origin a short ray's end rounds onto its start, and Box2D asserts on a ray of
    // no length: it meets nothing.
    return b2DistanceSquared(p1, p2) > 0;
}
}  // namespace

int PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                          std::span<RaycastHit2D> results) {
    if (results.empty()) return 0;
    b2Vec2 p1, p2;
    if (!RaySegment(origin, direction, distance, p1, p2)) return 0;
    auto& hits = tRayHits;
    hits.clear();
    // The span's size is the limit, so the copy loop below cannot run past its end.
    RayCollector collector(filter, hits, results.size());
    world_->RayCast(&collector, p1, p2);
    int count = 0;
    for (const RayCollector::Hit& h : hits) {
        RaycastHit2D& r = results[static_cast<size_t>(count++)];
        r.point = ToVec(h.point);
        r.normal = ToVec(h.normal);
        r.fraction = h.fraction;
        // `distance` is the value RaySegment may have shortened, the one the fraction refers to:
        // 0.25 of 8 is 2.
        r.distance = h.fraction * distance;
        r.collider = h.collider;
        r.rigidbody = h.collider->AttachedRigidbody();
    }
    return count;
}

RaycastHit2D PhysicsWorld::RaycastFirst(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                                        const std::function<bool(Collider2D&)>& accept) {
    RaycastHit2D r;
    b2Vec2 p1, p2;
    if (!accept || !RaySegment(origin, direction, distance, p1, p2)) return r;
    // Box2D walks its tree in no particular order along the ray, so one long cast may visit every
    // shape on the ray before it meets the nearest. Rays of growing length from the same start
    // find a near hit while only near shapes are in reach: the cost follows what lies in front of
    // the hit, whatever lies behind it.
    const b2Vec2 d = p2 - p1;
    for (float reach = kFirstRayReach;; reach *= kRayReachGrowth) {
        const float share = std::min(1.0f, reach / distance);
        FirstRayCollector collector(filter, accept);
        // Each round starts over from p1, so `accept` can be asked about the same collider more
        // than once and should give the same answer. A hit found on a shortened ray is the nearest
        // one overall, since all that was left out lies farther away.
        world_->RayCast(&collector, p1, p1 + share * d);
        if (collector.found) {
            r.point = ToVec(collector.best.point);
            r.normal = ToVec(collector.best.normal);
            // From a fraction of the shortened ray to one of the full ray: with a reach of 10 on a
            // ray of 100, share is 0.1, and a hit halfway gives 0.05, or 5 units.
            r.fraction = collector.best.fraction * share;
            r.distance = r.fraction * distance;
            r.collider = collector.best.collider;
            r.rigidbody = r.collider->AttachedRigidbody();
            return r;
        }
        // The full ray has been tried, so nothing on it is accepted and the default result goes
        // back.
        if (share >= 1) return r;
    }
}

int PhysicsWorld::OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    if (!Finite(point)) {
        Log::Error("Physics2D.OverlapPoint: point must be finite; nothing found");
        return 0;
    }
    b2AABB box;
    // QueryAABB wants a box, so the point gets a tiny one; TestPoint then decides by the exact
    // point.
    box.lowerBound = ToB2(point - Vec2{1e-4f, 1e-4f});
    box.upperBound = ToB2(point + Vec2{1e-4f, 1e-4f});
    OverlapCollector q(filter, nullptr, b2Transform(), ToB2(point), true);
    world_->QueryAABB(&q, box);
    // If more colliders were found than fit, the rest are dropped. Their order is that of the
    // query, not of distance.
    size_t n = std::min(results.size(), q.found.size());
    std::copy_n(q.found.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees) || size.x <= 0 || size.y <= 0) {
        Log::Error("Physics2D.OverlapBox: centre, size and angle must be finite and the size positive; nothing found");
        return 0;
    }
    b2PolygonShape box;
    // Half of each side, kept from going below kWeldDistance, because SetAsBox cannot make a
    // usable polygon from a nearly flat box.
    box.SetAsBox(std::max(size.x * 0.5f, ShapeGeometry::kWeldDistance),
                 std::max(size.y * 0.5f, ShapeGeometry::kWeldDistance));
    // Box2D gives polygons a thin skin that overlap tests count in; without it the box is tested
    // at its stated size.
    box.m_radius = 0;
    b2Transform xf(ToB2(center), b2Rot(angleDegrees * kDeg2Rad));
    b2AABB aabb;
    // Upright bounds around the turned box, used to find candidates before the exact test.
    box.ComputeAABB(&aabb, xf, 0);
    OverlapCollector q(filter, &box, xf, {}, false);
    world_->QueryAABB(&q, aabb);
    size_t n = std::min(results.size(), q.found.size());
    std::copy_n(q.found.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0) {
        Log::Error("Physics2D.OverlapCircle: centre and radius must be finite and the radius positive; nothing found");
        return 0;
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    b2AABB aabb;
    // Bounds for the candidate search; a collider in a corner of this square but outside the
    // circle fails the exact test.
    circle.ComputeAABB(&aabb, xf, 0);
    OverlapCollector q(filter, &circle, xf, {}, false);
    world_->QueryAABB(&q, aabb);
    size_t n = std::min(results.size(), q.found.size());
    std::copy_n(q.found.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace Torvane::Engine
