/*
 * Passes light on through a lens: waking puts the outgoing beam out, and each report of light
 * arriving or leaving then updates that beam's kind, place or state.
 */
#include "game/obstacles/catalogue/light/LensCell.h"

#include "engine/core/Node.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/obstacles/catalogue/light/ShineRelay.h"

namespace Torvane::Game {

void LensCell::OnObsAwake() {
    _mirrorCollider2D.Reset(GetNode()->GetComponent<Engine::BoxCollider2D>());
    if (Shine* out = _shine.Get()) out->SetLightState(false);
}

void LensCell::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) {
    Shine* out = _shine.Get();
    if (!out) return;
    if (focus && !hit) {
        out->SetLightState(true);
        return;
    }
    bool changed = false;
    if (focus && hit) {
        const Engine::BoxCollider2D* glass = _mirrorCollider2D.Get();
        bool onGlass = false;
        if (glass) {
            const Engine::Bounds2D b = glass->Bounds();
            // The size spans both sides, so adding twice the slack moves each edge out by 0.02.
            onGlass = Engine::Bounds2D{b.center, b.size + Engine::Vec2{2 * kGlassSlack, 2 * kGlassSlack}}.Contains(
                hit->point);
        }
        if (onGlass) changed = ShineRelay::TakeOver(out, shine);
        // MoveTo stands left of the || so that it still runs when TakeOver has already reported a
        // change.
        changed = ShineRelay::MoveTo(out, hit) || changed;
    }
    ShineRelay::Switch(out, focus, changed);
}

}  // namespace Torvane::Game
