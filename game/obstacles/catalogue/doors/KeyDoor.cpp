/*
 * Opens the door once and for good, whichever trigger comes first. OnObsAwake attaches the
 * gestures the template asks for, starts the idle countdown and places the pass area. Taps, the
 * countdown in OnObsUpdate and outside callers such as a key all end in SwitchDoorState, which
 * swaps the closed child for the open one.
 */
#include "game/obstacles/catalogue/doors/KeyDoor.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/player/KeyboardInput.h"
#include "ui/registry/IControlUi.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

void KeyDoor::OnObsAwake() {
    if (_isDrag) AddMoveTouchEvent();
    if (_isDelayOpen) {
        _timeDown = _timeSec;
        if (HomeUI::IControlUi* ui = HomeUI::UIManager::GetIControlUi()) _keyboardInput = ui->GetKeyboardInput();
        // Presses counted before the door woke are taken as seen, so they don't restart the
        // countdown.
        if (_keyboardInput) _seenJumpPresses = _keyboardInput->jumpPresses;
    }
    InitState();
}

void KeyDoor::InitState() {
    if (_isClickTouch) {
        // A tap door starts closed whatever the template says, or the taps could never open it.
        _doorState = false;
        ShowDoor(false);
        AddTouchObsEvent();
    } else {
        ShowDoor(_doorState);
    }
    PlacePassArea();
}

void KeyDoor::ShowDoor(bool open) {
    if (Engine::Node* c = _closeTf.Get()) c->SetActive(!open);
    if (Engine::Node* o = _openTf.Get()) o->SetActive(open);
}

// Closing requests and repeats are ignored, so several triggers may call this without
// coordinating.
void KeyDoor::SwitchDoorState(bool open) {
    if (!open || _doorState) return;
    _doorState = true;
    ShowDoor(true);
}

void KeyDoor::OnObsUpdate() {
    ObsBase::OnObsUpdate();
    if (!isGameStart || !_isDelayOpen) return;
    _timeDown -= Engine::Time::DeltaTime();
    // The countdown stays below zero once spent, so this branch runs every later frame and relies
    // on SwitchDoorState ignoring repeats.
    if (_timeDown < 0) {
        SwitchDoorState(true);
        return;
    }
    // With no input to watch, nothing restarts the countdown and the door opens after `_timeSec`
    // of play.
    if (!_keyboardInput) return;
    // The character may have taken this frame's jump press before the door looks; the press
    // count still shows it.
    const bool jumped = _keyboardInput->IsSpaceKey() || _keyboardInput->jumpPresses != _seenJumpPresses;
    _seenJumpPresses = _keyboardInput->jumpPresses;
    if (_keyboardInput->GenerateInput().x != 0 || jumped) _timeDown = _timeSec;
}

// Each added cat raises the number CheckPass wants inside: 1 of 1 becomes 1 of 2. Don't add a cat
// twice, as `playerIn` holds an identity once.
void KeyDoor::AddTarget(BasePlayer* player) {
    if (player) players.emplace_back(player);
}

Engine::Vec2 KeyDoor::DragMin() const { return GetNode()->Position().xy() + GetNode()->TransformVector(_leftBottom); }
Engine::Vec2 KeyDoor::DragMax() const { return GetNode()->Position().xy() + GetNode()->TransformVector(_rightTop); }

void KeyDoor::TouchEvent::OnMoreClickCallback() {
    TouchObsEvent::OnMoreClickCallback();
    if (KeyDoor* door = _keyDoor.Get()) door->OnMoreClickCallback();
}

void KeyDoor::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Click;
    _touchEvent->_clickCount = _clickCount;
    _touchEvent->OnAwake(GetNode());
}

void KeyDoor::AddMoveTouchEvent() {
    if (_moveTouchEvent) return;
    _moveTouchEvent = std::make_shared<MoveTouchEvent>(this);
    _moveTouchEvent->_touchType = TouchType::Drag;
    _moveTouchEvent->_isDragLimit = _isDragLimit;
    // The corners are worked out once, from the starting position, so the box stays put while the
    // door is dragged.
    _moveTouchEvent->_leftBottom = DragMin();
    _moveTouchEvent->_rightTop = DragMax();
    _moveTouchEvent->OnAwake(GetNode());
}

}  // namespace Torvane::Game
