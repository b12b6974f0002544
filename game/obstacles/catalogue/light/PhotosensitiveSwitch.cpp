#include "game/obstacles/catalogue/light/PhotosensitiveSwitch.h"

#include "game/obstacles/IShine.h"

namespace Torvane::Game {

void PhotosensitiveSwitch::SwitchState(bool open) {
    IsOpen = open;
    const size_t i = open ? 1 : 0;
    if (Engine::SpriteRenderer* r = _renderer.Get(); r && i < _sprites.size()) r->SetSprite(_sprites[i]);
    FixBindTargetsState(open != IsFlip);
    OnSwitchStateChange(open);
}

void PhotosensitiveSwitch::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* /*hit*/, bool focus) {
    if (!shine || focus == IsOpen || shine->GetShineType() != ShineType::Default) return;
    SwitchState(focus);
    // Only a change of light is heard: the state the level starts in is silent.
    PlayClip(_audioSource.Get(), focus ? bc_lit : bc_dark);
}

}  // namespace Torvane::Game
