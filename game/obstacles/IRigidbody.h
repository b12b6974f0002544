#pragma once
// A level object with a physics body, as other objects see it.
#include "engine/core/Math.h"

namespace Torvane::Engine {
class Rigidbody2D;
}

namespace Torvane::Game {

class IRigidbody {
public:
    virtual ~IRigidbody() = default;
    // Looked up on first use and cached; null when the object has none.
    virtual Engine::Rigidbody2D* GetBody() = 0;
    // World units per second, z = 0.
    virtual Engine::Vec3 GetVelocity() = 0;
    virtual float GetMass() const = 0;
    virtual void SetMass(float mass) = 0;
    // A new material with this friction and bounciness 0.
    virtual void SetFriction(float friction) = 0;
};

}  // namespace Torvane::Game
