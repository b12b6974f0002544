/*
 * Keeps a tumbling mirror block upright and relays light from its mirror face. Waking sets up the
 * outgoing beam and records the rotation that FixRotate restores during physics steps. Light
 * reports are tested against the mirror's art, and only hits on it reach the beam through
 * ShineRelay.
 */
#include "game/obstacles/catalogue/light/WoodenMirror.h"

#include <cmath>

#include "engine/core/Node.h"
#include "game/obstacles/catalogue/light/ShineRelay.h"

namespace Torvane::Game {

void WoodenMirror::OnObsAwake() {
    ObsRigidbodyBase::OnObsAwake();
    if (Shine* out = _shine.Get()) {
        out->SetShineType(_shineType);
        out->SetLightSize(lightY);
        out->SetConductivity(IsConductivity);
        out->GetNode()->SetLocalRotation(lightAngel);
    }
    Rotate = {0, 0, GetNode()->Rotation()};
    if (Mirror* m = _mirror.Get()) _mirrorRenderer.Reset(m->GetNode()->GetComponent<Engine::SpriteRenderer>());
}

void WoodenMirror::FixRotate() {
    // fmod keeps the sign, so negatives are shifted into 0 to 360: -5 becomes 355 and is left
    // alone, -15 becomes 345 and is righted.
    float z = std::fmod(GetNode()->Rotation(), 360.0f);
    if (z < 0) z += 360;
    if (z < kTipDegrees || z > 360 - kTipDegrees) return;
    Engine::Rigidbody2D* body = _rigidbody2D.Get() ? _rigidbody2D.Get() : GetBody();
    if (body) {
        if (Engine::Node* c = _centerMass.Get())
            body->SetCenterOfMass(body->GetNode()->InverseTransformPoint(c->Position().xy()));
        // Righted, not spinning on: a block still turning would tip over again at once.
        body->SetAngularVelocity(0);
    }
    GetNode()->SetRotation(Rotate.z);
}

void WoodenMirror::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) {
    Shine* out = _shine.Get();
    if (!out) return;
    // Without a hit the lit side is unknown, so the beam stays dark.
    if (focus && !hit) {
        out->SetLightState(false);
        return;
    }
    const bool counts = focus && hit && ShineRelay::InsideArt(_mirrorRenderer.Get(), hit->point, kMirrorSlack);
    bool changed = false;
    if (counts) changed = ShineRelay::TakeOver(out, shine);
    if (counts) changed = ShineRelay::MoveTo(out, hit) || changed;
    // Passing counts rather than focus puts the beam out when light slides from the mirror onto
    // the wood.
    ShineRelay::Switch(out, counts, changed);
}

}  // namespace Torvane::Game
