/*
 * Starts with the outgoing beam dark, then relays each focus change to it.
 */
#include "game/obstacles/catalogue/light/AdjustMirrorCell.h"

#include "game/obstacles/catalogue/light/ShineRelay.h"

namespace Torvane::Game {

void AdjustMirrorCell::OnObsAwake() {
    if (Shine* out = _shine.Get()) out->SetLightState(false);
}

void AdjustMirrorCell::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) {
    Shine* out = _shine.Get();
    if (!out) return;
    bool changed = false;
    if (focus) changed = ShineRelay::TakeOver(out, shine);
    // The call stands left of `||` so that a takeover already reporting a change can't skip the
    // move.
    changed = ShineRelay::MoveTo(out, hit) || changed;
    ShineRelay::Switch(out, focus, changed);
}

}  // namespace Torvane::Game
