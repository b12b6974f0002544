#pragma once
// What a collision hook receives. Each side gets its own view: `collider` and `rigidbody` are
// always the other side's, `ownCollider` and `ownRigidbody` the receiving side's.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace Torvane::Engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point{};          // world units
    Vec2 normal{};         // unit, pointing from the other collider toward the receiving one
    float separation = 0;  // negative when the shapes overlap, world units
};

struct Collision2D {
    Collider2D* collider = nullptr;     // the other collider
    Rigidbody2D* rigidbody = nullptr;   // the other collider's body, null for a bodiless one
    Collider2D* ownCollider = nullptr;  // the receiving collider
    Rigidbody2D* ownRigidbody = nullptr;
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;  // 0 on exit: the shapes no longer touch
    Vec2 normal{};         // the first contact's normal (other -> own)
    // The other side's velocity minus the receiving side's at the moment the contact began
    // (before the solver resolved it), world units per second: the impact speed.
    Vec2 relativeVelocity{};
    // The other side's own velocity at the first contact point at that same moment. (A contact
    // found in a time-of-impact sub-step, as against a kinematic or static body, begins after the
    // step has already changed the receiver's velocity: read the other's speed here rather than
    // adding the receiver's earlier velocity to relativeVelocity.)
    Vec2 otherVelocity{};

    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace Torvane::Engine
