#pragma once
// The ground: solid road whose look follows the play field's floor style. `_spriteShapes` holds
// one shape-set key per floor style (indexed by the style number); the renderer shows the entry
// of the current style and switches when the player picks another style. A style without an
// entry leaves the art as it is. The collider is the template's (solid, or one-way through the
// collider's own setting).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogue/IGameFloorTypeChange.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class Platform : public ObsBase, public Config::IGameFloorTypeChange {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _shapeController;
    std::vector<std::string> _spriteShapes;  // by floor style

    std::string GetObsTag() const override { return ObsConstant::Platform; }
    void OnObsAwake() override;
    void OnObsDestroy() override;
    void OnGameFloorTypeChange() override { FixShape(); }

    // Shows the art of the current floor style.
    void FixShape();

    static void Reflect(Engine::Reflector<Platform>& r) {
        r.Base<ObsBase>();
        r.Field("_shapeController", &Platform::_shapeController);
        r.Field("_spriteShapes", &Platform::_spriteShapes);
    }

private:
    bool _listening = false;
};

}  // namespace Torvane::Game
