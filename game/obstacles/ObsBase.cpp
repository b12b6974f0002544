#include "game/obstacles/ObsBase.h"

#include "game/play/IGameControl.h"
#include "ui/UIManager.h"

namespace Torvane::Game {

BaseRescue* ObsBase::GetRescueGame() {
    IGameControl* gc = HomeUI::UIManager::GetIGameControl();
    return gc ? gc->GetRescueGame() : nullptr;
}

}  // namespace Torvane::Game
