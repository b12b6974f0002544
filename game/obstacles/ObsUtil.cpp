/*
 * Finds what touches an object's top, bottom or sides by casting rays from just outside its
 * collider, and uses the answer to decide which node an object rides on. The public tests measure
 * the collider with FrameOf, start up to three rays per face and let Cast collect the hits.
 * ObsBaseColliderEnter combines the bottom test with the other object's tag, then leaves the move
 * to SwitchParent. The probes share one static buffer that each cast overwrites, so they must not
 * run on several threads at once.
 */
#include "game/obstacles/ObsUtil.h"

#include <span>

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Util {

using Engine::Collider2D;
using Engine::Node;
using Engine::Physics2D;
using Engine::Vec2;
using Game::ObsConstant;

std::array<Engine::RaycastHit2D, 3> ObsUtil::_hit2Ds{};

namespace {

struct Frame {
    Vec2 p, o, size;  // world position, collider offset, world bounds size
    Vec2 scale;       // the node's local scale
};

// False means there is nothing to measure and `f` isn't filled; the callers then answer false or
// null.
bool FrameOf(const Node* node, const Collider2D* collider, Frame& f) {
    if (!node || !collider) return false;
    f.p = node->Position().xy();
    f.o = collider->Offset();
    f.size = collider->Bounds().size;
    f.scale = node->LocalScale().xy();
    return true;
}

const Collider2D* FirstCollider(const Node* node) { return node ? node->GetComponent<Collider2D>() : nullptr; }

// A hit counts as the target when the collider or the body it belongs to sits on `target`.
bool IsHitOf(const Engine::RaycastHit2D& hit, const Node* target) {
    if (!hit.collider || !target) return false;
    if (hit.collider->GetNode() == target) return true;
    // Catches a collider on another node whose body is on the target.
    return hit.rigidbody && hit.rigidbody->GetNode() == target;
}

// A collider of the probing object itself: on its node, or below it and not part of another
// object that rides on it (a character's large touch box would otherwise hide every side).
bool IsOwn(const Collider2D* c, const Node* self) {
    const Node* n = c->GetNode();
    if (!self || !n) return false;
    if (n == self) return true;
    if (!n->IsChildOf(self)) return false;
    const Game::ObsBase* owner = n->GetComponentInParent<Game::ObsBase>();
    return !owner || !owner->GetNode()->IsChildOf(self);
}

// Colliders that already hold the ray's origin count as hit at distance 0, nearest of all:
// Box2D's rays pass out of a shape they start in, but a probe that starts 0.1 inside the body
// it rests on must find that body. The prober's own colliders are never hit.
int Cast(const Node* self, Vec2 origin, Vec2 dir, float length, std::array<Engine::RaycastHit2D, 3>& buf) {
    // Callers read buf[0], which must not hold a hit from an earlier cast.
    for (auto& h : buf) h = {};
    int n = 0;
    for (Collider2D* c : Physics2D::OverlapPointAll(origin, Physics2D::kAllLayers, true)) {
        if (n == static_cast<int>(buf.size())) break;
        if (IsOwn(c, self)) continue;
        Engine::RaycastHit2D& h = buf[static_cast<size_t>(n++)];
        h.point = origin;
        // A point inside a shape has no surface normal, so the direction back along the ray is
        // used.
        h.normal = -dir;
        h.collider = c;
        h.rigidbody = c->AttachedRigidbody();
    }
    // Room for the prober's own colliders besides the three hits kept.
    std::array<Engine::RaycastHit2D, 8> ray{};
    const int m = Physics2D::Raycast(origin, dir, length, Physics2D::kAllLayers, std::span<Engine::RaycastHit2D>(ray), true);
    // Ray hits fill the places the overlaps left. With one overlapping box and a ray that meets
    // the prober, that box and a wall, the first two are skipped, the wall becomes buf[1] and the
    // result is 2.
    for (int i = 0; i < m && n < static_cast<int>(buf.size()); ++i) {
        if (IsOwn(ray[static_cast<size_t>(i)].collider, self)) continue;
        bool seen = false;
        for (int k = 0; k < n && !seen; ++k)
            seen = buf[static_cast<size_t>(k)].collider == ray[static_cast<size_t>(i)].collider;
        if (!seen) buf[static_cast<size_t>(n++)] = ray[static_cast<size_t>(i)];
    }
    return n;
}

// Just the nearest hit decides: a target behind another collider gives false.
bool FirstHitIs(const Node* self, Vec2 origin, Vec2 dir, const Node* target, std::array<Engine::RaycastHit2D, 3>& buf) {
    return Cast(self, origin, dir, ObsUtil::kRayLength, buf) > 0 && IsHitOf(buf[0], target);
}

// Side rays start just outside the collider's left or right face.
float SideRayX(const Frame& f, bool right) {
    // For a collider 2 wide centred at x = 5, the right rays start at 6 + kSkin and the left ones
    // at 4 - kSkin.
    const float half = f.size.x / 2 + ObsUtil::kSkin;
    return f.p.x + f.o.x + (right ? half : -half);
}

// The side probes share this: rays at the three heights, centre first.
bool SideProbe(const Node* node, const Node* target, bool onlyCenter, bool right, std::array<Engine::RaycastHit2D, 3>& buf) {
    Frame f;
    if (!FrameOf(node, FirstCollider(node), f)) return false;
    const float k = ObsUtil::kSkin;
    const float h = f.size.y;
    const float x = SideRayX(f, right);
    const Vec2 dir = right ? Vec2{1, 0} : Vec2{-1, 0};
    if (onlyCenter) return FirstHitIs(node, {x, f.p.y + f.o.y + k}, dir, target, buf);
    // The lower and upper rays are drawn in by kSkin, so they don't run along a floor or ceiling
    // the object touches. With the centre at 0 and a height of 2, the heights are kSkin, -1 +
    // kSkin and 1 - kSkin.
    const float ys[3] = {f.p.y + f.o.y + k, f.p.y - h / 2 + f.o.y + k, f.p.y + h / 2 + f.o.y - k};
    for (float y : ys)
        if (FirstHitIs(node, {x, y}, dir, target, buf)) return true;
    return false;
}

Collider2D* SideCollider(const Node* node, float length, bool onlyCenter, bool right,
                         std::array<Engine::RaycastHit2D, 3>& buf) {
    Frame f;
    if (!FrameOf(node, FirstCollider(node), f)) return nullptr;
    const float k = ObsUtil::kSkin;
    const float h = f.size.y;
    const float x = SideRayX(f, right);
    const Vec2 dir = right ? Vec2{1, 0} : Vec2{-1, 0};
    const float top = right ? f.p.y + h / 2 + f.o.y * f.scale.y - k : f.p.y + h / 2 + f.o.y - k;
    const float ys[3] = {f.p.y + f.o.y + k, f.p.y - h / 2 + f.o.y + k, top};
    const int rays = onlyCenter ? 1 : 3;
    // The first ray that hits wins, in the order centre, lower, upper; a nearer collider on a
    // later ray isn't considered.
    for (int i = 0; i < rays; ++i)
        if (Cast(node, {x, ys[i]}, dir, length, buf) > 0 && buf[0].collider) return buf[0].collider;
    return nullptr;
}

}  // namespace

bool ObsUtil::IsColliderTop(const Node* node, const Node* target) {
    Frame f;
    if (!FrameOf(node, FirstCollider(node), f)) return false;
    const float k = kSkin, w = f.size.x;
    const float y = f.p.y + f.o.y + f.size.y / 2 + k;
    const float xs[3] = {f.p.x + f.o.x + k, f.p.x - w / 2 + f.o.x + k, f.p.x + w / 2 + f.o.x - k};
    for (float x : xs) {
        // Unlike the other faces, each hit kept is checked, so a target is found even behind
        // another collider.
        int n = Cast(node, {x, y}, {0, 1}, kRayLength, _hit2Ds);
        for (int i = 0; i < n; ++i)
            if (IsHitOf(_hit2Ds[static_cast<size_t>(i)], target)) return true;
    }
    return false;
}

bool ObsUtil::IsColliderBottom(const Node* node, const Node* target) {
    return IsColliderBottom(node, FirstCollider(node), target);
}

// The collider's offset is added to the position of `node`, so the collider must sit on that node.
// Passing it lets an object with several colliders choose the one tested.
bool ObsUtil::IsColliderBottom(const Node* node, const Collider2D* collider, const Node* target) {
    Frame f;
    if (!FrameOf(node, collider, f)) return false;
    const float k = kSkin, w = f.size.x;
    const float y = f.p.y + f.o.y - f.size.y / 2 - k;
    const float xs[3] = {f.p.x + f.o.x * f.scale.x + k, f.p.x - w / 2 + f.o.x + k, f.p.x + w / 2 + f.o.x - k};
    for (float x : xs)
        if (FirstHitIs(node, {x, y}, {0, -1}, target, _hit2Ds)) return true;
    return false;
}

bool ObsUtil::IsColliderLeft(const Node* node, const Node* target, bool onlyCenter) {
    return SideProbe(node, target, onlyCenter, false, _hit2Ds);
}

bool ObsUtil::IsColliderRight(const Node* node, const Node* target, bool onlyCenter) {
    return SideProbe(node, target, onlyCenter, true, _hit2Ds);
}

Collider2D* ObsUtil::GetLeftCollider(const Node* node, float length, bool onlyCenter) {
    return SideCollider(node, length, onlyCenter, false, _hit2Ds);
}

Collider2D* ObsUtil::GetRightCollider(const Node* node, float length, bool onlyCenter) {
    return SideCollider(node, length, onlyCenter, true, _hit2Ds);
}

// Changes the parent of `src` by what it stands on: a carrier takes it as a child, a road returns
// it to the level root, and other tags leave it alone. The node probed is the collider's, which
// may differ from `src`.
void ObsUtil::ObsBaseColliderEnter(Node* src, const Collider2D* srcCollider2D, Game::ObsBase* obsBase) {
    if (!src || !srcCollider2D || !obsBase) return;
    const std::string tag = obsBase->GetObsTag();
    const bool rides = tag == ObsConstant::MovePlatform || tag == ObsConstant::TrackCellPlatform ||
                       tag == ObsConstant::LargePlatform || tag == ObsConstant::WoodenBox ||
                       tag == ObsConstant::WoodenMirror;
    const bool road = tag == ObsConstant::Platform || tag == ObsConstant::OneWayPlatform || tag == ObsConstant::WayPlatform;
    if (!rides && !road) return;
    // Touching a carrier's side or underside must not attach the object. For an ObsPart the tag is
    // its owner's but the node is the part's own, so the rider follows the part.
    if (!IsColliderBottom(srcCollider2D->GetNode(), srcCollider2D, obsBase->GetNode())) return;
    if (rides) {
        SwitchParent(src, obsBase->GetNode());
    } else if (Game::BaseRescue* root = Game::ObsBase::GetRescueGame()) {
        SwitchParent(src, root->GetNode());
    }
}

void ObsUtil::SwitchParent(Node* src, Node* parent) {
    if (!src || !parent || !src->ActiveInHierarchy() || src->Parent() == parent) return;
    if (parent == src || parent->IsChildOf(src)) return;  // a node cannot ride itself
    src->SetParent(parent, true);
}

// Attaches the listed nodes without the checks of SwitchParent, so the list must not hold `parent`
// or a node above it.
void ObsUtil::BindTransform(Node* parent, const std::vector<Node*>& list) {
    if (!parent) return;
    for (Node* n : list) {
        if (!n) continue;
        n->SetParent(parent, true);
        Game::ObsBase* obs = n->GetComponent<Game::ObsBase>();
        if (!obs) continue;
        const std::string tag = obs->GetObsTag();
        if (tag != ObsConstant::WoodenBox && tag != ObsConstant::WoodenMirror) continue;
        // Gravity and contacts don't move a kinematic body, so the box or mirror keeps its place
        // under the parent. Nodes with other tags keep their body type.
        if (auto* body = n->GetComponent<Engine::Rigidbody2D>()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

}  // namespace Torvane::Util
