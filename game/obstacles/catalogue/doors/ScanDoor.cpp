/*
 * Dresses the door in its colour and filters the pass area's reports, leaving the counting to
 * PassCheck.
 */
#include "game/obstacles/catalogue/doors/ScanDoor.h"

#include "engine/core/Node.h"
#include "game/play/ILevelActors.h"

namespace Torvane::Game {

void ScanDoor::InitState() {
    PlacePassArea();
    const int index = static_cast<int>(_doorColor);
    if (index < 0 || index > 2) return;
    auto show = [index](const Engine::Ref<Engine::SpriteRenderer>& r, const std::vector<std::string>& sprites) {
        // A missing renderer or too short a list leaves that part's sprite unchanged.
        if (r && index < static_cast<int>(sprites.size())) r->SetSprite(sprites[static_cast<size_t>(index)]);
    };
    show(_leftRenderer, _leftSprites);
    show(_rightRenderer, _rightSprites);
    show(_scanRenderer, _scanSprites);
}

bool ScanDoor::IsSameColor(const BasePlayer* cat) const {
    const auto* look = dynamic_cast<const ICatLook*>(cat);
    if (!look) return false;
    // Matched by name because the numbers differ: Blue is 1 here, Green 2.
    switch (look->GetCatColor()) {
        case CatColor::Red: return _doorColor == ScanDoorColor::Red;
        case CatColor::Green: return _doorColor == ScanDoorColor::Green;
        case CatColor::Blue: return _doorColor == ScanDoorColor::Blue;
    }
    return false;
}

// A listed cat of another colour is never counted, yet still raises the total CheckPass compares
// with.
BasePlayer* ScanDoor::ReportedPlayer(Engine::Node* other) const {
    BasePlayer* cat = PassCheck::ReportedPlayer(other);
    return cat && IsSameColor(cat) ? cat : nullptr;
}

}  // namespace Torvane::Game
