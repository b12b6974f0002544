/*
 * Switches the fruit's sprite to the type handed down by its pot, then fits the box to it.
 */
#include "game/obstacles/catalogue/nature/FlowerpotCell.h"

#include "bridge/LogUtil.h"

namespace Torvane::Game {

void FlowerpotCell::SetFlowerpotType(FlowerpotType type) {
    _flowerpotType = type;
    if (type == FlowerpotType::None) return;  // no fruit of no colour: the last one stays drawn
    // The list has no slot for None: Red (1) reads `_sprites[0]`, Green (3) reads `_sprites[2]`.
    const auto index = static_cast<size_t>(type) - 1;
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (!sprite) return;
    if (index >= _sprites.size()) {
        Util::LogUtil::LogError("FlowerpotCell", "no fruit sprite for colour " + std::to_string(index + 1));
        return;
    }
    sprite->SetSprite(_sprites[index]);
    if (Engine::BoxCollider2D* box = _collider2D.Get()) {
        const Engine::Vec2 size = sprite->Size();
        // An empty size leaves the box as it was.
        if (size.x > 0 && size.y > 0) box->SetSize(size);
    }
}

}  // namespace Torvane::Game
