#include "game/obstacles/catalogue/doors/ScanDoor.h"

#include "engine/core/Node.h"
#include "game/obstacles/catalogue/doors/PassCheck.h"
#include "game/play/ILevelActors.h"

namespace Torvane::Game {

void ScanDoor::InitState() {
    PassCheck::PlaceBox(GetNode(), _warnArea.Get(), rbOffSet, rbSize);
    Engine::Ref<ScanDoor> self(this);
    if (WarnArea* area = _warnArea.Get())
        area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
            if (ScanDoor* d = self.Get()) d->OnWarnAreaBumpListener(other, isEnter);
        });
    const int index = static_cast<int>(_doorColor);
    if (index < 0 || index > 2) return;
    auto show = [index](const Engine::Ref<Engine::SpriteRenderer>& r, const std::vector<std::string>& sprites) {
        if (r && index < static_cast<int>(sprites.size())) r->SetSprite(sprites[static_cast<size_t>(index)]);
    };
    show(_leftRenderer, _leftSprites);
    show(_rightRenderer, _rightSprites);
    show(_scanRenderer, _scanSprites);
}

bool ScanDoor::IsSameColor(const BasePlayer* cat) const {
    const auto* look = dynamic_cast<const ICatLook*>(cat);
    if (!look) return false;
    switch (look->GetCatColor()) {
        case CatColor::Red: return _doorColor == ScanDoorColor::Red;
        case CatColor::Green: return _doorColor == ScanDoorColor::Green;
        case CatColor::Blue: return _doorColor == ScanDoorColor::Blue;
    }
    return false;
}

void ScanDoor::OnWarnAreaBumpListener(Engine::Node* other, bool isEnter) {
    BasePlayer* cat = other ? other->GetComponent<BasePlayer>() : nullptr;
    if (!cat || !dynamic_cast<ICatLook*>(cat) || !IsSameColor(cat)) return;
    if (PassCheck::OnReport(cat, isEnter, players, playerIn, true)) CheckPass();
}

void ScanDoor::CheckPass() {
    const bool anyPass = PassCheck::IsAnyPass(_isAnyPass, _isAnyPassAbTest);
    if (PassCheck::ShouldPass(players, playerIn, anyPass)) PassCheck::Pass();
}

}  // namespace Torvane::Game
