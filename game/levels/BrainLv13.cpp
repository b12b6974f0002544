#include "game/levels/BrainLv13.h"

#include "game/play/GameControl.h"

namespace Torvane::Game {

void BrainLv13::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (GameControl* gc = GetGameControl()) gc->FixSwitchRoleUi(false);
}

void BrainLv13::OnBaseUpdate() {
    // The keys are the button's stand-ins: with the button hidden they do nothing.
    if (_isShowSwitch) BaseRescue::OnBaseUpdate();
}

void BrainLv13::OnZoomScaleChange(float dstScale) {
    if (_isShowSwitch || dstScale <= kShowScale) return;
    _isShowSwitch = true;
    if (GameControl* gc = GetGameControl()) gc->FixSwitchRoleUi(true);
}

}  // namespace Torvane::Game
