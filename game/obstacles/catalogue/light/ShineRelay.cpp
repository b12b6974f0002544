/*
 * Carries light that lands on a receiver over to the receiver's own outgoing beam. TakeOver and
 * MoveTo report whether they altered that beam, and Switch, called last, uses the answer to decide
 * on another cast.
 */
#include "game/obstacles/catalogue/light/ShineRelay.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game::ShineRelay {

bool TakeOver(Shine* out, const IShine* incoming) {
    if (!out || !incoming || !out->HasConductivity()) return false;
    const ShineType type = out->GetShineType();
    const float size = out->GetLightSize();
    out->SetShineType(incoming->GetShineType());
    out->SetLightSize(incoming->GetLightSize());
    // Read back rather than assumed: SetLightSize ignores sizes of 0 or less.
    return type != out->GetShineType() || size != out->GetLightSize();
}

bool MoveTo(Shine* out, const Engine::RaycastHit2D* hit) {
    if (!out || !hit) return false;
    Engine::Node* n = out->GetNode();
    const Engine::Vec2 before = n->Position().xy();
    // Steady light lands on the same point each frame; counting that as a move would spend a
    // needless cast.
    if ((before - hit->point).Length() < 1e-5f) return false;
    n->SetPosition(hit->point);
    return true;
}

void Switch(Shine* out, bool lit, bool changed) {
    if (!out) return;
    // Read before switching, because SetLightState already casts when it turns a beam on.
    const bool wasOn = out->GetNode()->ActiveSelf();
    out->SetLightState(lit);
    if (lit && wasOn && changed) out->CastNow();
}

bool InsideArt(const Engine::SpriteRenderer* art, Engine::Vec2 point, float slack) {
    if (!art) return false;
    Engine::Vec2 min, max;
    if (!art->LocalBounds(min, max)) return false;
    const Engine::Node* n = art->GetNode();
    const Engine::Vec2 p = n->InverseTransformPoint(point);
    const Engine::Vec2 scale = n->LossyScale();
    // Bounds are local but slack is in world units: 0.03 at scale 2 becomes 0.015. A scale near
    // zero skips the division.
    const float sx = std::abs(scale.x) > 1e-6f ? slack / std::abs(scale.x) : slack;
    const float sy = std::abs(scale.y) > 1e-6f ? slack / std::abs(scale.y) : slack;
    return p.x >= min.x - sx && p.x <= max.x + sx && p.y >= min.y - sy && p.y <= max.y + sy;
}

}  // namespace Torvane::Game::ShineRelay
