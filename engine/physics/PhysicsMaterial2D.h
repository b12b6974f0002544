#pragma once
// Surface material of a collider: friction (Coulomb coefficient, 0 = ice) and bounciness
// (restitution, 0 = no bounce, 1 = full). When two colliders touch, friction mixes as the
// geometric mean and bounciness as the larger of the two, as Box2D does.
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    bool operator==(const PhysicsMaterial2D&) const = default;

    static void Reflect(Reflector<PhysicsMaterial2D>& r) {
        r.Field("friction", &PhysicsMaterial2D::friction);
        r.Field("bounciness", &PhysicsMaterial2D::bounciness);
    }
};

}  // namespace Torvane::Engine
