/*
 * Shows the sprite for the current floor style at awake and again at each style change, staying
 * registered with ResConfig in between until it is destroyed.
 */
#include "game/obstacles/catalogue/ground/FloorStyleArt.h"

#include "game/catalogue/ResConfig.h"

namespace Torvane::Game {

void FloorStyleArt::Awake() {
    FixSprite();
    Config::ResConfig::AddGameFloorTypeChange(this);
    _listening = true;
}

void FloorStyleArt::OnDestroy() {
    // The style table outlives every level: it must never hold destroyed art.
    if (_listening) Config::ResConfig::RemoveGameFloorTypeChange(this);
    _listening = false;
}

void FloorStyleArt::Show(Engine::SpriteRenderer* renderer, const std::vector<std::string>& sprites) {
    const int style = Config::ResConfig::GetGameFloorType();
    // The range test comes before the cast, which would turn a negative style into a huge index.
    if (!renderer || style < 0 || style >= static_cast<int>(sprites.size())) return;
    renderer->SetSprite(sprites[static_cast<size_t>(style)]);
}

}  // namespace Torvane::Game
