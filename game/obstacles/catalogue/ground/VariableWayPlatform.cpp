/*
 * Gives `_size` to the sprite and to the collider, the latter only if it is a box, then lets the
 * base set up the target zone.
 */
#include "game/obstacles/catalogue/ground/VariableWayPlatform.h"

#include "engine/physics/BoxCollider2D.h"

namespace Torvane::Game {

void VariableWayPlatform::InitState() {
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetSize(_size);
    if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(PieceCollider())) box->SetSize(_size);
    WayPlatform::InitState();
}

}  // namespace Torvane::Game
