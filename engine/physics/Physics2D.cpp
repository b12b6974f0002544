/*
 * Gives static access to layer names, world settings and spatial queries. The layer names live in
 * a table of their own and work without a world; the rest looks up PhysicsWorld::Current() on each
 * call and falls back to a default, an empty result or a warning when there is none. Query
 * overloads that take a layer mask turn it into a ContactFilter2D, and those returning a single
 * result pass a one-element span to the same code that fills larger buffers.
 */
#include "engine/physics/Physics2D.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace Torvane::Engine {

namespace {
// The table is built on the first call, so it is ready even for code that runs during static
// initialisation. Callers get a reference to the one shared array, which is how SetLayerName's
// changes reach later lookups. Layers not listed here start with an empty name.
std::array<std::string, Physics2D::kLayerCount>& LayerNames() {
    static std::array<std::string, Physics2D::kLayerCount> names = [] {
        std::array<std::string, Physics2D::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Player";
        n[9] = "Trigger";
        return n;
    }();
    return names;
}

ContactFilter2D MaskFilter(uint32_t mask, bool triggers) {
    ContactFilter2D f;
    f.useTriggers = triggers;
    // SetLayerMask also turns useLayerMask on, so a mask of 0 accepts no layer at all; setting
    // layerMask alone would leave the mask ignored.
    f.SetLayerMask(mask);
    return f;
}

// Queries run often (ground probes every frame): a scratch buffer spares the allocations.
constexpr size_t kScratch = 256;
}  // namespace

int Physics2D::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them, layer 3 in the initial table.
    if (name.empty()) return -1;
    auto& names = LayerNames();
    // Names are not required to be unique; the lowest layer with a matching name wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Physics2D::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

void Physics2D::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Physics2D.SetLayerName: layer must be 0..31, got " + std::to_string(layer));
        return;
    }
    // This replaces the old name, which NameToLayer then no longer finds on this layer. Masks
    // computed earlier hold bit numbers and are unaffected.
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        // Each known name sets one bit: "Water" (4) and "Player" (8) give 16 + 256 = 272. A
        // repeated name changes nothing, and if no name is known the mask stays 0, which matches
        // no layer.
        int l = NameToLayer(n);
        if (l < 0)
            Log::Warning("Physics2D.GetMask: no layer is named '" + std::string(n) + "'");
        else
            mask |= 1u << l;
    }
    return mask;
}

Vec2 Physics2D::Gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Without a world this reports the default that PhysicsWorld declares, so callers need no
    // check of their own.
    return w ? w->Gravity() : Vec2{0, PhysicsWorld::kDefaultGravityY};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->SetGravity(gravity);
    else
        Log::Warning("Physics2D.SetGravity: no PhysicsWorld; ignored");
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->IgnoreLayerCollision(a, b, ignore);
    else
        Log::Warning("Physics2D.IgnoreLayerCollision: no PhysicsWorld; ignored");
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    // With no world, no pair counts as ignored.
    return w && w->GetIgnoreLayerCollision(a, b);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->IgnoreCollision(a, b, ignore);
    else
        Log::Warning("Physics2D.IgnoreCollision: no PhysicsWorld; ignored");
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->GetIgnoreCollision(a, b);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

int Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, std::span<RaycastHit2D> results,
                       bool queryTriggers) {
    // The filter overload takes the distance last, after the results.
    return Raycast(origin, direction, MaskFilter(layerMask, queryTriggers), results, distance);
}

int Physics2D::Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                       float distance) {
    // The whole buffer is reset before the world is looked up, so a reused buffer shows no hits
    // from an earlier cast past the returned count, or when there is no world.
    for (auto& r : results) r = RaycastHit2D{};
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Raycast(origin, direction, distance, filter, results) : 0;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool queryTriggers) {
    RaycastHit2D hit;
    // Hits arrive nearest first, so a buffer of one receives the nearest. If nothing is hit, the
    // default RaycastHit2D is returned.
    Raycast(origin, direction, distance, layerMask, std::span<RaycastHit2D>(&hit, 1), queryTriggers);
    return hit;
}

RaycastHit2D Physics2D::RaycastFirst(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                                     const std::function<bool(Collider2D&)>& accept) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->RaycastFirst(origin, direction, distance, filter, accept) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                bool queryTriggers) {
    // A span cannot grow, so the vector is created at full size and cut to the returned count
    // afterwards: 3 hits leave 3 elements.
    std::vector<RaycastHit2D> hits(kScratch);
    int n = Raycast(origin, direction, distance, layerMask, hits, queryTriggers);
    hits.resize(static_cast<size_t>(n));
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask, bool queryTriggers) {
    // Stays null when nothing overlaps or there is no world.
    Collider2D* found = nullptr;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->OverlapPoint(point, MaskFilter(layerMask, queryTriggers), std::span<Collider2D*>(&found, 1));
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask, bool queryTriggers) {
    std::vector<Collider2D*> out(kScratch, nullptr);
    // Starting from 0 makes the resize below empty the list when there is no world, instead of
    // returning a row of null pointers.
    int n = 0;
    if (PhysicsWorld* w = PhysicsWorld::Current()) n = w->OverlapPoint(point, MaskFilter(layerMask, queryTriggers), out);
    out.resize(static_cast<size_t>(n));
    return out;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask, bool queryTriggers) {
    Collider2D* found = nullptr;
    // The explicit span selects the overload that fills a caller's buffer, which also handles a
    // missing world.
    OverlapBox(center, size, angle, MaskFilter(layerMask, queryTriggers), std::span<Collider2D*>(&found, 1));
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t layerMask,
                                                  bool queryTriggers) {
    std::vector<Collider2D*> out(kScratch, nullptr);
    // The world writes straight into the vector; the count it returns separates real entries from
    // the null padding, which the resize drops.
    int n = OverlapBox(center, size, angle, MaskFilter(layerMask, queryTriggers), out);
    out.resize(static_cast<size_t>(n));
    return out;
}

int Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapBox(center, size, angle, filter, results) : 0;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, bool queryTriggers) {
    // As with the point query, one slot is enough here and null means that no collider was found.
    Collider2D* found = nullptr;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->OverlapCircle(center, radius, MaskFilter(layerMask, queryTriggers), std::span<Collider2D*>(&found, 1));
    return found;
}

}  // namespace Torvane::Engine
