#pragma once
// The control panel as the game controller, the level scripts and the main UI see it.
#include "game/catalogue/LevelInfo.h"
#include "game/player/CatColor.h"
#include "ui/registry/GuideType.h"

namespace Torvane::Game {
class KeyboardInput;
}

namespace Torvane::HomeUI {

class IControlUi {
public:
    virtual ~IControlUi() = default;
    // The panel's input object that level code binds to.
    virtual Game::KeyboardInput* GetKeyboardInput() = 0;
    virtual void OnFixMutualState(bool show) = 0;
    virtual void OnFixResetState(bool show) = 0;
    // A hidden group's pressed buttons are released.
    virtual void OnSeparateFixControl(bool showMove, bool showAction) = 0;
    // Hides the interact and reset buttons, then shows or hides the whole panel.
    virtual void OnChangeControlUi(bool show) = 0;
    virtual void OnGameShow(const Bean::LevelInfo& levelInfo) = 0;
    virtual void OnRoleChange(Game::CatColor catColor) = 0;
    virtual void OnFixSwitchRoleButtonState(bool show) = 0;
    virtual void OnUpdateHint() = 0;
    virtual void OnFixTipButtonAnimation(bool show) = 0;
    virtual void OnSetGuideType(GuideType guideType) = 0;
};

}  // namespace Torvane::HomeUI
