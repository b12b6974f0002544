#pragma once
// The in-level control panel: the joystick (or the left and right arrows), jump, interact,
// reset-form and switch-character buttons, the pause, hint, skip and shop buttons, the hint
// counter and the tutorial markers. It does not move the cat: it writes the panel's KeyboardInput
// (on the same node), which the level root hands to the current character. The game controller,
// the level scripts and the main UI reach it through IControlUi in the UI registry.
//
// While a tutorial marker is shown only the buttons it points at take a press; releases always
// go through, so nothing stays held. Every node and control is a setting of the panel's
// template; the panel binds the controls' events to its handlers when it wakes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "ui/registry/IControlUi.h"

namespace Torvane::Engine {
class Button;
class Label;
class TouchButton;
class UiImage;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class KeyboardInput;
class VirtualJoystick;

class ControlUI : public Engine::Component, public HomeUI::IControlUi {
public:
    // --- Template settings ---
    std::vector<std::string> _roleSp;  // switch-button art (shape keys): [0] red, [1] blue, [2] green cat
    Engine::Ref<Engine::Node> tipTf;   // the hint button
    Engine::Ref<Engine::TouchButton> resetStareControl, mutualControl, switchRoleControl, moveLeftControl, moveRightControl,
        jumpControl;
    Engine::Ref<Engine::Node> jumpImgTf;
    Engine::Ref<Engine::UiImage> _switchRoleImage;
    Engine::Ref<Engine::Node> actionTf, moveTf;
    Engine::Ref<VirtualJoystick> _joystick;
    Engine::Ref<Engine::UiImage> _moveImage;  // the joystick's base picture
    Engine::Ref<Engine::Node> fakeMoveTf;     // a still stick shown while the joystick is away
    Engine::Ref<Engine::Label> _hintText;
    Engine::Ref<Engine::Node> _guideRightMove, _guideLeftMove, _guideJump, _guideMutual, _guideSwitch, _guideReset;
    Engine::Ref<Engine::Button> pauseButton, tipButton, skipButton, shopButton;
    Engine::Ref<Engine::Node> _panelTf;  // everything shown: hidden off a level

    static void Reflect(Engine::Reflector<ControlUI>& r);

    // --- Runtime ---
    Engine::Ref<KeyboardInput> _keyboardInput;
    Engine::Sequence _seqTipButton;
    Engine::Vec3 _downScale{0.9f, 0.9f, 1};
    HomeUI::GuideType _guideType = HomeUI::GuideType::None;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- IControlUi ---
    KeyboardInput* GetKeyboardInput() override;
    void OnFixMutualState(bool show) override;
    void OnFixResetState(bool show) override;
    void OnSeparateFixControl(bool showMove, bool showAction) override;
    void OnChangeControlUi(bool show) override;
    void OnGameShow(const Bean::LevelInfo& levelInfo) override;
    void OnRoleChange(CatColor catColor) override;
    void OnFixSwitchRoleButtonState(bool show) override;
    void OnUpdateHint() override;
    void OnFixTipButtonAnimation(bool show) override;
    void OnSetGuideType(HomeUI::GuideType guideType) override;

    // --- Handlers of the panel's controls ---
    void OnMoveTouchStart() {}
    void OnMoveTouchUp() {}
    void OnMoveStart();
    void OnMoving() {}
    void OnMoveSpeed(Engine::Vec2 speed);
    void OnMoveEnd();
    void OnMoveLeft(bool isDown);
    void OnMoveRight(bool isDown);
    void OnClickSwitchRole(bool isDown);
    void OnJumpDown();
    void OnJumpUp();
    void OnClickResetState();
    void OnClickMutual();
    void OnClickPause();
    void OnClickTip();
    void OnClickSkip();
    void OnClickShop();

    void HideGuideUI();
    void ResetControlButton(bool resetMove, bool resetAction);
    bool IsPanelShown() const;

private:
    void Bind();
    void OnMove(Engine::Node* picture, bool isDown, float x, HomeUI::GuideType allowed);
    static void Press(Engine::Node* picture, Engine::Vec3 scale);
    static void Unpress(Engine::Node* picture);
    static void ResetPicture(Engine::Node* picture);
    void ShowGuide(Engine::Node* marker);
    static void HideGuide(Engine::Node* marker);
    std::vector<Engine::Node*> Guides() const;
    bool GuideAllows(std::initializer_list<HomeUI::GuideType> allowed) const;
    void StopTipAnimation();
};

}  // namespace Torvane::Game
