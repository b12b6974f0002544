#include "game/obstacles/catalogue/ground/Platform.h"

#include "game/catalogue/ResConfig.h"
#include "game/obstacles/catalogue/ground/FloorStyleArt.h"

namespace Torvane::Game {

void Platform::OnObsAwake() {
    FixShape();
    Config::ResConfig::AddGameFloorTypeChange(this);
    _listening = true;
}

void Platform::OnObsDestroy() {
    // The style table outlives every level: it must never hold a destroyed platform.
    if (_listening) Config::ResConfig::RemoveGameFloorTypeChange(this);
    _listening = false;
}

void Platform::FixShape() { FloorStyleArt::Show(_shapeController.Get(), _spriteShapes); }

}  // namespace Torvane::Game
