#include "game/player/ControlUI.h"

#include "engine/core/Node.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

void ControlUI::Awake() {
    if (!GetNode()->GetComponent<KeyboardInput>()) GetNode()->AddComponent<KeyboardInput>();
}

KeyboardInput* ControlUI::GetKeyboardInput() { return GetNode()->GetComponent<KeyboardInput>(); }

void ControlUI::OnSeparateFixControl(bool showMove, bool showAction) {
    moveShown = showMove;
    actionShown = showAction;
    // A hidden group's held buttons are released.
    if (KeyboardInput* in = GetKeyboardInput()) {
        if (!showMove) in->X = 0;
        if (!showAction) in->IsJump = false;
    }
}

void ControlUI::OnChangeControlUi(bool show) {
    mutualShown = false;
    resetShown = false;
    panelShown = show;
    if (show) return;
    if (KeyboardInput* in = GetKeyboardInput()) {  // a hidden panel holds no button down
        in->X = 0;
        in->IsJump = false;
    }
}

void ControlUI::OnGameShow(const Bean::LevelInfo& levelInfo) { hintButtonShown = levelInfo._LevelType == Bean::LevelType::Brain; }

}  // namespace Torvane::Game
