/*
 * Applies the template's settings to the beam, then turns the lens body and the beam separately,
 * each by its own local angle.
 */
#include "game/obstacles/catalogue/light/Lens.h"

namespace Torvane::Game {

void Lens::OnObsAwake() {
    if (Shine* out = _shine.Get()) {
        out->SetShineType(_shineType);
        out->SetLightSize(lightY);
        out->SetConductivity(IsConductivity);
    }
    if (Engine::Node* body = pointTf.Get()) body->SetLocalRotation(mirrorAngle);
    if (Shine* out = _shine.Get()) out->GetNode()->SetLocalRotation(lightAngle);
}

}  // namespace Torvane::Game
