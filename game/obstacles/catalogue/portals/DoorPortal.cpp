/*
 * Shows the sprite at the colour's index, provided the index is 0 to 3 and the list reaches it.
 */
#include "game/obstacles/catalogue/portals/DoorPortal.h"

namespace Torvane::Game {

void DoorPortal::FixSprite() {
    const auto i = static_cast<int32_t>(_Color);
    Engine::SpriteRenderer* r = _renderer.Get();
    if (r && i >= 0 && i < 4 && static_cast<size_t>(i) < _sprites.size()) r->SetSprite(_sprites[static_cast<size_t>(i)]);
}

}  // namespace Torvane::Game
