#pragma once
// One hit of a ray cast. Pointers stay valid until the end of the frame (destruction is
// deferred), so a hit may be kept across the rest of the frame but not beyond it.
#include "engine/core/Math.h"

namespace Torvane::Engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Vec2 point{};        // world units
    Vec2 normal{};       // unit surface normal at the point, pointing out of the collider
    float distance = 0;  // from the ray's origin to the point, world units
    float fraction = 0;  // distance / the ray's length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the body the collider belongs to, null for a bodiless one

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Torvane::Engine
