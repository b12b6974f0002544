#pragma once
// Art that follows the play field's floor style, for scenery that is not ground (the far
// backdrop of a level): `_sprites` holds one shape-set key per style; the renderer shows the
// current style's and switches with it. A style without an entry leaves the art as it is.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogue/IGameFloorTypeChange.h"

namespace Torvane::Game {

class FloorStyleArt : public Engine::Component, public Config::IGameFloorTypeChange {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by floor style

    void Awake() override;
    void OnDestroy() override;
    void OnGameFloorTypeChange() override { FixSprite(); }
    void FixSprite() { Show(_renderer.Get(), _sprites); }

    // Shows the current style's entry of `sprites` on `renderer`; shared with the ground.
    static void Show(Engine::SpriteRenderer* renderer, const std::vector<std::string>& sprites);

    static void Reflect(Engine::Reflector<FloorStyleArt>& r) {
        r.Field("_renderer", &FloorStyleArt::_renderer);
        r.Field("_sprites", &FloorStyleArt::_sprites);
    }

private:
    bool _listening = false;
};

}  // namespace Torvane::Game
