#pragma once
// Side probes by ray casts, the riding rule, and re-parenting.
//
// Probes take the node's first collider: P = the node's world position, O = the collider's
// offset (added unscaled), W x H = the collider's world bounds. Each casts up to three rays from
// 0.1 world units outside the collider, against every layer, triggers included, and answers as
// soon as one ray succeeds. All probes share one buffer of 3 hits, so they are not re-entrant
// (main thread only).
#include <array>
#include <vector>

#include "engine/physics/RaycastHit2D.h"

namespace Torvane::Engine {
class Collider2D;
class Node;
}  // namespace Torvane::Engine

namespace Torvane::Game {
class ObsBase;
}

namespace Torvane::Util {

class ObsUtil {
public:
    // Rays from 0.1 above the top edge (centre + 0.1, left edge + 0.1, right edge - 0.1), going
    // up: true when any of a ray's hits is `target`.
    static bool IsColliderTop(const Engine::Node* node, const Engine::Node* target);
    // From 0.1 below the bottom edge, going down: true when a ray's first hit is `target`.
    static bool IsColliderBottom(const Engine::Node* node, const Engine::Node* target);
    // From 0.1 beside the side edge, at the centre height + 0.1, the bottom + 0.1 and the top -
    // 0.1: true when a ray's first hit is `target`. With `onlyCenter` the centre ray alone decides.
    static bool IsColliderLeft(const Engine::Node* node, const Engine::Node* target, bool onlyCenter);
    static bool IsColliderRight(const Engine::Node* node, const Engine::Node* target, bool onlyCenter);
    // The first collider found beside the node within `length` world units, or null.
    static Engine::Collider2D* GetLeftCollider(const Engine::Node* node, float length, bool onlyCenter);
    static Engine::Collider2D* GetRightCollider(const Engine::Node* node, float length, bool onlyCenter);

    // Riding rule: `src` rides (becomes a child of) a moving platform, track cell, large
    // platform, wooden box or wooden mirror it lands on, and goes back under the level root when
    // it lands on a plain road.
    static void ObsBaseColliderEnter(Engine::Node* src, const Engine::Collider2D* srcCollider2D, Game::ObsBase* obsBase);
    // Re-parents keeping the world pose, only when `src` is active in the scene and `parent`
    // differs from its parent.
    static void SwitchParent(Engine::Node* src, Engine::Node* parent);
    // Puts every node under `parent` keeping its world pose; boxes and wooden mirrors become
    // kinematic so they move with it.
    static void BindTransform(Engine::Node* parent, const std::vector<Engine::Node*>& list);

    static constexpr float kRayLength = 10000;
    static constexpr float kSkin = 0.1f;

    // The last probe's hits (tests and debugging).
    static const std::array<Engine::RaycastHit2D, 3>& Hits() { return _hit2Ds; }

    // The same probes with an explicit collider of `node`.
    static bool IsColliderBottom(const Engine::Node* node, const Engine::Collider2D* collider, const Engine::Node* target);

private:
    static std::array<Engine::RaycastHit2D, 3> _hit2Ds;
};

}  // namespace Torvane::Util
