#pragma once
// A physics body on a node. The node's colliders, and those of children without a body of
// their own, are its shapes. Units: world units (metres), seconds, degrees; mass in kilograms.
//
// The body lives while the component is active and enabled in a scene with a PhysicsWorld;
// settings made before that are kept and applied when it is made. While it is disabled its
// colliders have no shapes (they do not fall back to a static body); destroyed, they do. Moving the node teleports
// the body at the next fixed step (velocity kept); the body's pose is written back to the node
// after every step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;

namespace Torvane::Engine {

class PhysicsWorld;
class Collider2D;

// Values are stored in templates and keep their numbers.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Bit flags.
enum RigidbodyConstraints2D : int {
    kConstraintNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = 3,
    kFreezeAll = 7,
};

enum class ForceMode2D { Force = 0, Impulse = 1 };

// Whether a body may fall asleep. A resting body sleeps, and a sleeping body does not notice a
// collider without a moving body of its own (a finger-dragged object) that comes into it; a body
// kept only to sense such things never sleeps. Values are stored in templates.
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    static void Reflect(Reflector<Rigidbody2D>& r);

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    bool IsDynamic() const { return bodyType_ == RigidbodyType2D::Dynamic; }

    // Total mass of the body whatever its shapes; 0 or less is taken as 0.0001.
    float Mass() const { return mass_; }
    void SetMass(float kg);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Freezing rotation is both a constraint bit and a setting of its own ("freezeRotation").
    int Constraints() const { return constraints_ | (freezeRotation_ ? kFreezeRotation : 0); }
    void SetConstraints(int flags);
    bool FreezeRotation() const { return (Constraints() & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    // A body that is not simulated takes no part in contacts, queries or motion.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Newtons (Force: applied over the next step) or newton-seconds (Impulse: at once).
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Moves the body to a world point over the next fixed step, sweeping through contacts;
    // meant for kinematic bodies (dynamic ones work too). The velocity is restored afterwards.
    void MovePosition(Vec2 worldPoint);
    void MoveRotation(float degrees);

    // The body's own pose (world units, degrees), which may lead the node's until the next step.
    Vec2 Position() const;
    float Rotation() const;
    Vec2 WorldCenterOfMass() const;
    // The centre of mass in the body's own frame (world units, unscaled). Setting it replaces the
    // one the shapes give until ResetCenterOfMass; the rotational inertia follows the new centre.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(Vec2 local);
    void ResetCenterOfMass();

    // A kinematic body whose node is moved by anything but its own velocity (a tween, a parent
    // that moves) reaches the node's new pose over the next fixed step, with the velocity that
    // takes it there, instead of jumping: bodies resting on it are carried by the contact. Off,
    // such moves teleport the body. Template setting "moveByVelocity".
    bool MoveByVelocity() const { return moveByVelocity_; }
    void SetMoveByVelocity(bool on) { moveByVelocity_ = on; }

    // Holding stops the body where it stands without changing its type or ending its contacts:
    // nothing moves it (a force, gravity, a push from another body), it keeps its shapes in
    // play, and Release gives back the velocity and spin it had, so it goes on exactly as if no
    // time had passed. While held, Velocity() is zero (it does not move) and setting a velocity
    // or spin sets the one it gets back. Moving its node still places it. Each is safe twice.
    void Hold();
    void Release();
    bool IsHeld() const { return held_; }
    // The velocity a held body gets back (its velocity when not held).
    Vec2 HeldVelocity() const { return held_ ? heldVelocity_ : Velocity(); }

    RigidbodySleepMode2D SleepMode() const { return sleepMode_; }
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // The body's material is given to every collider attached to it.
    const PhysicsMaterial2D& SharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    bool HasSharedMaterial() const { return hasMaterial_; }

    // The colliders whose shapes belong to this body.
    int AttachedColliderCount() const;
    Collider2D* AttachedCollider(int index) const;

    // --- Engine side ---
    b2Body* Body() const { return body_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyMass();
    void ApplyConstraints();
    void ApplyAll();
    // Box2D leaves a sleeping body out of the step and keeps its contacts as they were; one that
    // was woken (by a body that touched it) is put back where it was held.
    void PinHeld();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // degrees per second
    int constraints_ = kConstraintNone;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    PhysicsMaterial2D material_{};
    bool hasMaterial_ = false;
    bool moveByVelocity_ = false;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    bool hasCenterOfMass_ = false;
    Vec2 centerOfMass_{};
    bool held_ = false;
    Vec2 heldVelocity_{};
    float heldSpin_ = 0;  // degrees per second
    Vec2 heldPosition_{};
    float heldAngle_ = 0;  // radians
    bool heldAwake_ = true;

    // Run-time state, owned by the world.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    uint64_t syncedVersion_ = 0;  // node transform version right after the last write-back
    Vec2 frozenPosition_{};
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0;
    Vec2 savedVelocity_{};
    float savedAngular_ = 0;
    bool restoreVelocity_ = false;
    Vec2 preStepPosition_{};
    float preStepAngle_ = 0;
    int depth_ = 0;
    // A dynamic body below a moving body rides in that body's frame: its velocity is relative,
    // and the carrier's velocity at its position is added for the step and taken off after it.
    Rigidbody2D* carrier_ = nullptr;
    Vec2 carryVelocity_{};
};

}  // namespace Torvane::Engine
