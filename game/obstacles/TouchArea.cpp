/*
 * Builds a trigger box that encloses a node's visible sprites, on a layer set to ignore every
 * layer. The sprites' corners are gathered in the node's own space, because the box hangs on a
 * child created under that node.
 */
#include "game/obstacles/TouchArea.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::Vec2;

int TouchArea::EnsureLayer() {
    // The layer's pair with itself stands for the whole ignore table: once it is ignored, the loop
    // below has already run for this world.
    if (Engine::Physics2D::NameToLayer(kLayerName) != kLayer) Engine::Physics2D::SetLayerName(kLayer, kLayerName);
    // The ignore table belongs to the world, and each run of the game makes a new one.
    if (!Engine::Physics2D::GetIgnoreLayerCollision(kLayer, kLayer))
        for (int i = 0; i < Engine::Physics2D::kLayerCount; ++i) Engine::Physics2D::IgnoreLayerCollision(kLayer, i, true);
    return kLayer;
}

void TouchArea::CoverDrawing(Node* node) {
    if (!node) return;
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (node->Child(i)->Name() == kName) return;
    constexpr float kBig = std::numeric_limits<float>::max();
    // Inverted limits, so the first corner replaces both; if no sprite contributes they stay
    // inverted and the method leaves without a box.
    Vec2 lo{kBig, kBig}, hi{-kBig, -kBig};
    for (Engine::SpriteRenderer* r : node->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
        Vec2 mn, mx;
        if (!r->Enabled() || !r->LocalBounds(mn, mx)) continue;
        Node* at = r->GetNode();
        // All four corners are needed, since a turned sprite's extremes may lie at any of them.
        for (Vec2 corner : {mn, mx, Vec2{mn.x, mx.y}, Vec2{mx.x, mn.y}}) {
            const Vec2 p = node->InverseTransformPoint(at->TransformPoint(corner));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    if (lo.x > hi.x || lo.y > hi.y) return;
    Node* area = node->CreateChild(kName);
    area->SetLayer(EnsureLayer());
    auto* box = area->AddComponent<Engine::BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize(hi - lo);
    // Corners (-1, 0) and (3, 2) give size (4, 2) and offset (1, 1).
    box->SetOffset((lo + hi) * 0.5f);
}

}  // namespace Torvane::Game
