/*
 * Shows one lamp's state as a sprite and passes real changes on to its single listener.
 */
#include "game/obstacles/catalogue/doors/DoorLight.h"

namespace Torvane::Game {

void DoorLight::OnBindStateChange(BindState state) {
    if (state == _state) return;
    _state = state;
    FixSprite(state);
    // State is stored before the listener runs, because PassDoor's listener re-reads its lamps
    // instead of using the argument passed to it.
    if (_lightChange) _lightChange(this, state);
}

void DoorLight::SetInitState(DoorLightColor color, BindState state) {
    _Color = color;
    _state = state;
    FixSprite(state);
}

void DoorLight::FixSprite(BindState state) {
    Engine::SpriteRenderer* r = _renderer.Get();
    if (!r) return;
    if (state != BindState::OPEN) {
        r->SetSprite(_defaultSprite);
        return;
    }
    const int index = static_cast<int>(_Color);
    if (index < 0 || index > 3 || index >= static_cast<int>(_sprites.size())) return;
    r->SetSprite(_sprites[static_cast<size_t>(index)]);
}

}  // namespace Torvane::Game
