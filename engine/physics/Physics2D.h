#pragma once
// Global physics settings and queries, against the current engine's PhysicsWorld. Without a
// world, queries find nothing and settings that need one are ignored with a log line.
//
// Layers: 32 named layers, numbered 0..31 (a node's layer). A layer mask has bit (1 << layer)
// set for each layer it takes. The built-in names are "Default" (0), "TransparentFX" (1),
// "Ignore Raycast" (2), "Water" (4), "UI" (5), "Player" (8) and "Trigger" (9); the game may
// name the others.
//
// Ray casts and overlap queries see the bodies where the last fixed step left them (or where
// SyncTransforms put them); a node moved since then is seen at its old place.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Torvane::Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // --- Layers ---
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are skipped with a log line.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    // --- World settings ---
    // World units per second squared; starts at (0, -9.8).
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Pairwise: these two colliders pass through each other while set.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static void SyncTransforms();

    // --- Ray casts ---
    // Fills `results` with the hits nearest first (one per collider), up to its size, and
    // returns their number. `distance` is in world units (infinite: as far as the world goes).
    // A zero or non-finite direction, or a non-finite origin, logs and finds nothing.
    static int Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, std::span<RaycastHit2D> results,
                       bool queryTriggers = true);
    static int Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                       float distance = kInfinity);
    // The nearest hit (false when nothing is hit).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
    // The nearest hit whose collider `accept` takes (false when there is none). Shapes behind
    // the best hit so far are never visited, so the cost follows what lies in front of it.
    static RaycastHit2D RaycastFirst(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                                     const std::function<bool(Collider2D&)>& accept);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);

    // --- Overlaps ---
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers,
                                                    bool queryTriggers = true);
    // A box of `size` (world units) centred on `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers,
                                  bool queryTriggers = true);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
    static int OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                                     bool queryTriggers = true);
};

}  // namespace Torvane::Engine
