#pragma once
// The control panel as the game controller and level code reach it: its input source (the
// KeyboardInput on the same node) and the visibility of its groups and buttons. This build keeps
// the panel's state only; the buttons, joystick and markers draw on top of it.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "ui/IControlUi.h"

namespace Torvane::Game {

class ControlUI : public Engine::Component, public HomeUI::IControlUi {
public:
    bool moveShown = true, actionShown = true, panelShown = true;
    bool mutualShown = false, resetShown = false, switchRoleShown = false, tipAnimation = false;
    bool hintButtonShown = false;
    CatColor roleColor = CatColor::Red;
    HomeUI::GuideType guideType = HomeUI::GuideType::None;

    void Awake() override;

    KeyboardInput* GetKeyboardInput() override;
    void OnFixMutualState(bool show) override { mutualShown = show; }
    void OnFixResetState(bool show) override { resetShown = show; }
    void OnSeparateFixControl(bool showMove, bool showAction) override;
    void OnChangeControlUi(bool show) override;
    void OnGameShow(const Bean::LevelInfo& levelInfo) override;
    void OnRoleChange(CatColor catColor) override { roleColor = catColor; }
    void OnFixSwitchRoleButtonState(bool show) override { switchRoleShown = show; }
    void OnUpdateHint() override {}
    void OnFixTipButtonAnimation(bool show) override { tipAnimation = show; }
    void OnSetGuideType(HomeUI::GuideType type) override { guideType = type; }

    static void Reflect(Engine::Reflector<ControlUI>&) {}
};

}  // namespace Torvane::Game
