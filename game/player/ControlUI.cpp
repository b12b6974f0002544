/*
 * Turns the on-screen controls into player input and game actions, and keeps the panel's pictures
 * and tutorial markers in step with them. Bind routes the touch events: steering and jump end as
 * SetX and SetJump on the KeyboardInput of the same node, role switch, reset and interact go to
 * the IGameControl, and pause, tip, skip and shop to the IMainUi. A shared guide type filters the
 * button presses: while it is set only the buttons it names respond, and an accepted press clears
 * it. Hiding controls must also clear the steering or jump they were holding.
 */
#include "game/player/ControlUI.h"

#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiImage.h"
#include "game/play/IGameControl.h"
#include "game/player/KeyboardInput.h"
#include "game/player/VirtualJoystick.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::Tween;
using HomeUI::GuideType;
using HomeUI::UIManager;

namespace {
constexpr float kReleaseSeconds = 0.3f;  // a released button's picture grows back
constexpr float kGuidePulseSeconds = 0.45f;
constexpr float kGuidePulseScale = 1.12f;

void SetShown(Node* n, bool show) {
    if (n) n->SetActive(show);
}
// Null in, null out: an unassigned control passes through here to SetShown and the picture
// helpers, which ignore null, so callers need no check of their own.
Node* NodeOf(Engine::Component* c) { return c ? c->GetNode() : nullptr; }
}  // namespace

// The keyboard input, the guide type and the tip sequence are not listed, being run-time state:
// Awake finds or adds the first, OnSetGuideType and OnFixTipButtonAnimation set the others.
void ControlUI::Reflect(Engine::Reflector<ControlUI>& r) {
    r.Field("_roleSp", &ControlUI::_roleSp);
    r.Field("tipTf", &ControlUI::tipTf);
    r.Field("resetStareControl", &ControlUI::resetStareControl);
    r.Field("mutualControl", &ControlUI::mutualControl);
    r.Field("switchRoleControl", &ControlUI::switchRoleControl);
    r.Field("moveLeftControl", &ControlUI::moveLeftControl);
    r.Field("moveRightControl", &ControlUI::moveRightControl);
    r.Field("jumpControl", &ControlUI::jumpControl);
    r.Field("jumpImgTf", &ControlUI::jumpImgTf);
    r.Field("_switchRoleImage", &ControlUI::_switchRoleImage);
    r.Field("actionTf", &ControlUI::actionTf);
    r.Field("moveTf", &ControlUI::moveTf);
    r.Field("_joystick", &ControlUI::_joystick);
    r.Field("_moveImage", &ControlUI::_moveImage);
    r.Field("fakeMoveTf", &ControlUI::fakeMoveTf);
    r.Field("_hintText", &ControlUI::_hintText);
    r.Field("_guideRightMove", &ControlUI::_guideRightMove);
    r.Field("_guideLeftMove", &ControlUI::_guideLeftMove);
    r.Field("_guideJump", &ControlUI::_guideJump);
    r.Field("_guideMutual", &ControlUI::_guideMutual);
    r.Field("_guideSwitch", &ControlUI::_guideSwitch);
    r.Field("_guideReset", &ControlUI::_guideReset);
    r.Field("pauseButton", &ControlUI::pauseButton);
    r.Field("tipButton", &ControlUI::tipButton);
    r.Field("skipButton", &ControlUI::skipButton);
    r.Field("shopButton", &ControlUI::shopButton);
    r.Field("_panelTf", &ControlUI::_panelTf);
}

void ControlUI::Awake() {
    // An input component already on the node is reused, so the buttons and the keyboard write to
    // the same one.
    KeyboardInput* input = GetNode()->GetComponent<KeyboardInput>();
    if (!input) input = GetNode()->AddComponent<KeyboardInput>();
    _keyboardInput.Reset(input);
    // The keyboard reaches the cat through KeyboardInput itself; a key that also pressed these
    // buttons would act twice.
    for (auto* b : {resetStareControl.Get(), mutualControl.Get(), switchRoleControl.Get(), moveLeftControl.Get(),
                    moveRightControl.Get()})
        if (b) b->enableKeySimulation = false;
    Bind();
    OnUpdateHint();
}

void ControlUI::OnDestroy() {
    // The tip sequence loops without end, so it has to be stopped here.
    _seqTipButton.Kill();
    // The registration is cleared only while it still points at this object; a panel registered
    // since then keeps its place.
    if (UIManager::GetIControlUi() == this) UIManager::SetIControlUi(nullptr);
}

// Connects each control that is assigned; an unassigned one is skipped. The listeners are added,
// not replaced, so a second call would make every press act twice.
void ControlUI::Bind() {
    // The listeners hold this reference, not a bare pointer, and test it at each call, so an event
    // that finds it empty does nothing.
    Engine::Ref<ControlUI> self(this);
    auto call = [self](void (ControlUI::*fn)()) {
        return [self, fn] {
            if (ControlUI* me = self.Get()) (me->*fn)();
        };
    };
    auto press = [self](void (ControlUI::*fn)(bool), bool down) {
        return [self, fn, down] {
            if (ControlUI* me = self.Get()) (me->*fn)(down);
        };
    };
    if (VirtualJoystick* j = _joystick.Get()) {
        j->onMoveStart.AddListener(call(&ControlUI::OnMoveStart));
        j->onMove.AddListener([self](Engine::Vec2) {
            if (ControlUI* me = self.Get()) me->OnMoving();
        });
        j->onMoveSpeed.AddListener([self](Engine::Vec2 v) {
            if (ControlUI* me = self.Get()) me->OnMoveSpeed(v);
        });
        j->onMoveEnd.AddListener(call(&ControlUI::OnMoveEnd));
        j->onTouchStart.AddListener(call(&ControlUI::OnMoveTouchStart));
        j->onTouchUp.AddListener(call(&ControlUI::OnMoveTouchUp));
    }
    auto bindPress = [&](Engine::TouchButton* b, void (ControlUI::*fn)(bool)) {
        if (!b) return;
        b->onDown.AddListener(press(fn, true));
        b->onUp.AddListener(press(fn, false));
    };
    // Each of these handlers serves both ends of a touch: true when the finger goes down, false
    // when it lifts.
    bindPress(moveLeftControl.Get(), &ControlUI::OnMoveLeft);
    bindPress(moveRightControl.Get(), &ControlUI::OnMoveRight);
    bindPress(switchRoleControl.Get(), &ControlUI::OnClickSwitchRole);
    if (Engine::TouchButton* b = jumpControl.Get()) {
        b->onDown.AddListener(call(&ControlUI::OnJumpDown));
        b->onUp.AddListener(call(&ControlUI::OnJumpUp));
    }
    // Reset and interact act at the press; their pictures show it like the others.
    auto bindClick = [&](Engine::TouchButton* b, void (ControlUI::*fn)()) {
        if (!b) return;
        Engine::Ref<Node> pic(b->GetNode());
        b->onDown.AddListener([pic, self, fn] {
            // The guide is tested here as well as in the handler, so a refused press does not
            // shrink the picture. It has to come before the handler runs, because the handler
            // clears the guide type. Only two functions are bound this way, so whatever is not
            // OnClickMutual is the reset.
            ControlUI* me = self.Get();
            if (!me) return;
            if (me->GuideAllows(
                    {GuideType::None, fn == &ControlUI::OnClickMutual ? GuideType::Mutual : GuideType::ResetState}))
                Press(pic.Get(), me->_downScale);
            (me->*fn)();
        });
        b->onUp.AddListener([pic] { Unpress(pic.Get()); });
    };
    bindClick(resetStareControl.Get(), &ControlUI::OnClickResetState);
    bindClick(mutualControl.Get(), &ControlUI::OnClickMutual);
    if (auto* b = pauseButton.Get()) b->onClick.AddListener(call(&ControlUI::OnClickPause));
    if (auto* b = tipButton.Get()) b->onClick.AddListener(call(&ControlUI::OnClickTip));
    if (auto* b = skipButton.Get()) b->onClick.AddListener(call(&ControlUI::OnClickSkip));
    if (auto* b = shopButton.Get()) b->onClick.AddListener(call(&ControlUI::OnClickShop));
}

void ControlUI::Update() {
    // The still stick stands in exactly while the real one is away.
    if (Engine::UiImage* img = _moveImage.Get(); img && fakeMoveTf.Get()) {
        // The activity is compared first, so SetActive runs only on a change and not every frame.
        bool want = !img->Enabled();
        if (fakeMoveTf->ActiveSelf() != want) fakeMoveTf->SetActive(want);
    }
    // E is the keyboard's interact button.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::E))
        if (Node* m = NodeOf(mutualControl.Get()); m && m->ActiveInHierarchy()) OnClickMutual();
}

KeyboardInput* ControlUI::GetKeyboardInput() {
    // Looked up again when the reference is empty, for instance when a call comes before Awake.
    // The result can still be null, which is why callers test it.
    if (!_keyboardInput.Get()) _keyboardInput.Reset(GetNode()->GetComponent<KeyboardInput>());
    return _keyboardInput.Get();
}

bool ControlUI::IsPanelShown() const {
    Node* p = _panelTf.Get();
    // Without a separate panel node, the component's own node decides.
    return p ? p->ActiveInHierarchy() : GetNode()->ActiveInHierarchy();
}

// --- Pictures ---

void ControlUI::Press(Node* picture, Engine::Vec3 scale) {
    if (!picture) return;
    // A release tween may still be growing the picture; left running, it would overwrite the
    // pressed scale set next.
    Tween::Kill(picture);
    picture->SetLocalScale(scale);
}

void ControlUI::Unpress(Node* picture) {
    if (!picture) return;
    Tween::Kill(picture);
    // Only a visible picture is animated back. A button hidden by its own press, as interact is,
    // gets its full size at once and so does not reappear shrunken.
    if (picture->ActiveInHierarchy())
        Tween::Scale(picture, Engine::Vec3{1, 1, 1}, kReleaseSeconds);
    else
        picture->SetLocalScale({1, 1, 1});
}

void ControlUI::ResetPicture(Node* picture) {
    if (!picture) return;
    Tween::Kill(picture);
    picture->SetLocalScale({1, 1, 1});
}

// Puts pictures back to full size without a tween, for controls that are being hidden and may
// never get their release event.
void ControlUI::ResetControlButton(bool resetMove, bool resetAction) {
    if (resetMove) {
        ResetPicture(NodeOf(moveLeftControl.Get()));
        ResetPicture(NodeOf(moveRightControl.Get()));
    }
    if (resetAction) {
        ResetPicture(NodeOf(_switchRoleImage.Get()));
        ResetPicture(jumpImgTf.Get());
        ResetPicture(NodeOf(resetStareControl.Get()));
        ResetPicture(NodeOf(mutualControl.Get()));
    }
}

// --- Steering ---

void ControlUI::OnMoveStart() { SetShown(NodeOf(mutualControl.Get()), false); }

// The stick's horizontal part is passed on as it is, and the guide type is not consulted on this
// path.
void ControlUI::OnMoveSpeed(Engine::Vec2 speed) {
    if (KeyboardInput* in = GetKeyboardInput()) in->SetX(speed.x);
}

void ControlUI::OnMoveEnd() {
    if (KeyboardInput* in = GetKeyboardInput()) in->SetX(0);
}

// Callers list None along with their own type, so with no guide running everything passes. With
// Left_Jump set, left and jump are accepted, while right, which lists None and Right_Jump, is
// refused.
bool ControlUI::GuideAllows(std::initializer_list<GuideType> allowed) const {
    for (GuideType t : allowed)
        if (_guideType == t) return true;
    return false;
}

// Shared by both direction buttons. Left gives x = -1 and right x = 1 on a press.
void ControlUI::OnMove(Node* picture, bool isDown, float x, GuideType allowed) {
    if (isDown) {
        if (!GuideAllows({GuideType::None, allowed})) return;
        HideGuideUI();
        Press(picture, _downScale);
    } else {
        // A release is never filtered by the guide: it must always restore the picture and set x
        // to 0, or a guide appearing during a press would leave the cat walking.
        Unpress(picture);
    }
    if (KeyboardInput* in = GetKeyboardInput()) in->SetX(isDown ? x : 0);
}

void ControlUI::OnMoveLeft(bool isDown) { OnMove(NodeOf(moveLeftControl.Get()), isDown, -1, GuideType::Left_Jump); }

void ControlUI::OnMoveRight(bool isDown) { OnMove(NodeOf(moveRightControl.Get()), isDown, 1, GuideType::Right_Jump); }

void ControlUI::OnJumpDown() {
    if (!GuideAllows({GuideType::None, GuideType::Left_Jump, GuideType::Right_Jump})) return;
    HideGuideUI();
    Press(jumpImgTf.Get(), _downScale);
    if (KeyboardInput* in = GetKeyboardInput()) in->SetJump(true);
}

// Not filtered by the guide, for the same reason as a steering release: a jump that was set must
// be cleared.
void ControlUI::OnJumpUp() {
    Unpress(jumpImgTf.Get());
    if (KeyboardInput* in = GetKeyboardInput()) in->SetJump(false);
}

// --- Actions ---

void ControlUI::OnClickSwitchRole(bool isDown) {
    Node* picture = NodeOf(_switchRoleImage.Get());
    if (!isDown) {
        Unpress(picture);
        return;
    }
    if (!GuideAllows({GuideType::None, GuideType::Switch_Role})) return;
    HideGuideUI();
    Press(picture, _downScale);
    if (IGameControl* gc = UIManager::GetIGameControl()) gc->OnSwitchRole();
}

void ControlUI::OnClickResetState() {
    if (!GuideAllows({GuideType::None, GuideType::ResetState})) return;
    HideGuideUI();
    IGameControl* gc = UIManager::GetIGameControl();
    // The button disappears only when the game reports that the reset took place; otherwise it
    // stays for another try.
    if (gc && gc->OnResetStateCallback()) OnFixResetState(false);
}

void ControlUI::OnClickMutual() {
    if (!GuideAllows({GuideType::None, GuideType::Mutual})) return;
    HideGuideUI();
    // Hidden first: the interaction may offer the button again at once.
    OnFixMutualState(false);
    if (IGameControl* gc = UIManager::GetIGameControl()) gc->OnMutualCallback();
}

void ControlUI::OnClickPause() {
    IGameControl* gc = UIManager::GetIGameControl();
    // Pause is ignored while the game control reports a plot running.
    if (gc && gc->IsPlotting()) return;
    if (HomeUI::IMainUi* ui = UIManager::GetIMainUi()) ui->OnPauseGame();
}

void ControlUI::OnClickTip() {
    if (HomeUI::IMainUi* ui = UIManager::GetIMainUi()) ui->OnShowGameTip();
    OnFixTipButtonAnimation(false);
}

void ControlUI::OnClickSkip() {
    if (HomeUI::IMainUi* ui = UIManager::GetIMainUi()) ui->OnShowSkipDialog();
}

void ControlUI::OnClickShop() {
    if (HomeUI::IMainUi* ui = UIManager::GetIMainUi()) ui->OnShowShop();
}

// --- Panel state ---

void ControlUI::OnFixMutualState(bool show) {
    Node* n = NodeOf(mutualControl.Get());
    // The button may have been hidden while pressed, with its picture still small, so it is
    // restored before it is shown again.
    if (show) ResetPicture(n);
    SetShown(n, show);
}

void ControlUI::OnFixResetState(bool show) {
    Node* n = NodeOf(resetStareControl.Get());
    if (show) ResetPicture(n);
    SetShown(n, show);
}

void ControlUI::OnFixSwitchRoleButtonState(bool show) { SetShown(NodeOf(switchRoleControl.Get()), show); }

void ControlUI::OnSeparateFixControl(bool showMove, bool showAction) {
    SetShown(moveTf.Get(), showMove);
    SetShown(actionTf.Get(), showAction);
    // Only the group being hidden is reset; a group that stays visible keeps its pressed pictures
    // and its input.
    ResetControlButton(!showMove, !showAction);
    // The stick lets go silently when hidden; what it was steering must stop with it.
    if (KeyboardInput* in = GetKeyboardInput()) {
        if (!showMove) in->SetX(0);
        if (!showAction) in->SetJump(false);
    }
}

void ControlUI::OnChangeControlUi(bool show) {
    // Interact and reset start hidden in both cases; they return only when OnFixMutualState or
    // OnFixResetState asks for them.
    OnFixMutualState(false);
    OnFixResetState(false);
    SetShown(_panelTf.Get(), show);
    if (show) return;
    // Hiding the panel drops everything a held finger left behind: pictures, guide, steering and
    // jump.
    ResetControlButton(true, true);
    HideGuideUI();
    if (KeyboardInput* in = GetKeyboardInput()) {
        in->SetX(0);
        in->SetJump(false);
    }
}

void ControlUI::OnGameShow(const Bean::LevelInfo& levelInfo) {
    SetShown(tipTf.Get(), levelInfo._LevelType == Bean::LevelType::Brain);
}

void ControlUI::OnRoleChange(CatColor catColor) {
    size_t index = 0;
    // The pictures are ordered red, blue, green, but the enum numbers Green 1 and Blue 2, so a
    // plain cast would swap those two. Blue, value 2, takes picture 1.
    switch (catColor) {
        case CatColor::Red: index = 0; break;
        case CatColor::Blue: index = 1; break;
        case CatColor::Green: index = 2; break;
    }
    // With too few pictures the image keeps the one it has.
    if (Engine::UiImage* img = _switchRoleImage.Get(); img && index < _roleSp.size()) img->sprite = _roleSp[index];
}

void ControlUI::OnUpdateHint() {
    int32_t n = database::UIData::GetHintCount();
    // A count of 3 reads "x3"; zero or less reads "AD".
    if (Engine::Label* label = _hintText.Get()) label->SetText(n <= 0 ? "AD" : "x" + std::to_string(n));
}

// --- Hint button attention ---

void ControlUI::OnFixTipButtonAnimation(bool show) {
    Node* tip = tipTf.Get();
    if (!tip) return;
    if (!show) {
        StopTipAnimation();
        return;
    }
    // Nothing starts on a tip button that is switched off, and a running sequence is not
    // restarted, so repeated calls are harmless.
    if (!tip->ActiveSelf() || _seqTipButton.IsActive()) return;
    // Ends the settling tweens StopTipAnimation may have left, which would fight the new sequence
    // over scale and rotation.
    Tween::Kill(tip);
    auto lin = [](Tween t) { return t.SetEase(Engine::Ease::Linear); };
    Engine::Sequence seq = Engine::Sequence::Create(tip);
    for (int i = 0; i < 2; ++i) {
        seq.Append(lin(Tween::Scale(tip, 1.05f, 0.05f)));
        seq.Append(lin(Tween::Scale(tip, 0.9f, 0.15f)));
        seq.Append(lin(Tween::Scale(tip, 1.0f, 0.1f)));
    }
    for (float deg : {-10.f, 0.f, 10.f, 0.f, -10.f, 0.f, 10.f, 0.f}) seq.Append(lin(Tween::LocalRotate(tip, deg, 0.03f)));
    // Both pauses go in front of what is already appended. One round is 1.2 s of rest, two scale
    // beats of 0.3 s and eight turns of 0.03 s, 2.04 s in all.
    seq.PrependInterval(0.2f);
    seq.PrependInterval(1.0f);
    seq.SetLoops(-1);
    _seqTipButton = seq;
}

void ControlUI::StopTipAnimation() {
    // Stopped even while the button is hidden, so a later level does not open wiggling.
    Node* tip = tipTf.Get();
    // Read before Kill, which ends the sequence. If none was running, the button's scale and
    // rotation are left alone.
    bool wasRunning = _seqTipButton.IsActive();
    _seqTipButton.Kill();
    _seqTipButton = {};
    if (!tip || !wasRunning) return;
    Tween::Kill(tip);
    // The sequence can stop in mid-swing, so both scale and rotation are brought back: eased when
    // visible, at once when hidden.
    if (tip->ActiveInHierarchy()) {
        Tween::LocalRotate(tip, 0, kReleaseSeconds);
        Tween::Scale(tip, 1.0f, kReleaseSeconds);
    } else {
        tip->SetLocalRotation(0);
        tip->SetLocalScale({1, 1, 1});
    }
}

// --- Tutorial markers ---

std::vector<Node*> ControlUI::Guides() const {
    return {_guideRightMove.Get(), _guideLeftMove.Get(), _guideJump.Get(),
            _guideMutual.Get(),    _guideSwitch.Get(),   _guideReset.Get()};
}

void ControlUI::ShowGuide(Node* marker) {
    if (!marker) return;
    Tween::Kill(marker);
    // The pulse starts from the current scale, and a killed one may have stopped part way, so it
    // begins again at 1. It then swings to 1.12 and back, 0.45 s each way, even while game time is
    // stopped.
    marker->SetLocalScale({1, 1, 1});
    marker->SetActive(true);
    Tween::Scale(marker, kGuidePulseScale, kGuidePulseSeconds)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetIgnoreTimeScale();
}

void ControlUI::HideGuide(Node* marker) {
    if (!marker) return;
    Tween::Kill(marker);
    marker->SetActive(false);
}

// Clearing the type also lifts the filter in GuideAllows, so one accepted press frees all the
// buttons again.
void ControlUI::HideGuideUI() {
    _guideType = GuideType::None;
    for (Node* g : Guides()) HideGuide(g);
}

void ControlUI::OnSetGuideType(GuideType type) {
    bool any = false;
    for (Node* g : Guides()) any = any || g;
    // Without a single marker the type is not stored; otherwise the buttons would be locked with
    // nothing on screen to say which one to press. The same type again leaves the running pulse
    // undisturbed.
    if (!any || type == _guideType) return;
    HideGuideUI();
    // Set after HideGuideUI, which resets it to None.
    _guideType = type;
    switch (type) {
        case GuideType::Left_Jump:
            ShowGuide(_guideLeftMove.Get());
            ShowGuide(_guideJump.Get());
            break;
        case GuideType::Right_Jump:
            ShowGuide(_guideRightMove.Get());
            ShowGuide(_guideJump.Get());
            break;
        case GuideType::ResetState: ShowGuide(_guideReset.Get()); break;
        case GuideType::Switch_Role: ShowGuide(_guideSwitch.Get()); break;
        case GuideType::Mutual: ShowGuide(_guideMutual.Get()); break;
        case GuideType::None: break;
    }
}

}  // namespace Torvane::Game
