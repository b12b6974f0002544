/*
 * Turns the player's input into the walking of two guards, then sends them off after enough
 * stillness. FixedUpdate reads the input and may set the count back, while OnBaseUpdate advances
 * it and takes over the steering once it passes the limit. The two share _time, and the limit
 * keeps them from steering at once.
 */
#include "game/levels/BrainLv40.h"

#include <cmath>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "ui/registry/IControlUi.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

void BrainLv40::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (HomeUI::IControlUi* panel = HomeUI::UIManager::GetIControlUi()) _keyboardInput.Reset(panel->GetKeyboardInput());
    // Presses counted before the level woke must not read as a jump.
    if (KeyboardInput* input = _keyboardInput.Get()) _seenJumpPresses = input->jumpPresses;
    _dstTime = kDstTime;
    if (Cat* cat = _cat.Get()) _catX = cat->GetNode()->LocalPosition().x;
    if (!_guard || !_guard2 || !_guardKeyboardInput || !_guardKeyboardInput2)
        Util::LogUtil::LogError("BrainLv40", "a guard or a guard's input is missing");
}

// Call it once per step: it stores the press count and position it compares with, so a second call
// could miss the same jump.
bool BrainLv40::PlayerGivesInput() {
    if (KeyboardInput* input = _keyboardInput.Get()) {
        // A jump press may have been taken (cleared) by the cat before this step looks: the
        // press count still shows it.
        const bool jumped = input->IsJumpHeld() || input->jumpPresses != _seenJumpPresses;
        _seenJumpPresses = input->jumpPresses;
        return jumped || input->GenerateInput().x != 0;
    }
    Cat* cat = _cat.Get();
    if (!cat) return false;
    const float x = cat->GetNode()->LocalPosition().x;
    // Without a panel, the cat's own movement stands for the input; a resting body's rounding
    // noise is not movement.
    if (std::fabs(x - _catX) <= 1e-4f) return false;
    // Moved up only on counted movement, so slow drift adds up: two steps of 0.00006 pass the
    // 0.0001 threshold together.
    _catX = x;
    return true;
}

void BrainLv40::FixedUpdate() {
    BaseRescue::FixedUpdate();
    if (!HasStarted() || !IsPlaying() || _time >= _dstTime) return;
    const float x = PlayerGivesInput() ? -1.0f : 0.0f;
    if (x != 0) _time = kTimeOnInput;
    Steer(_guardKeyboardInput.Get(), x);
    Steer(_guardKeyboardInput2.Get(), x);
}

void BrainLv40::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    if (!HasStarted() || !IsPlaying()) return;
    _time += Engine::Time::DeltaTime();
    if (_time <= _dstTime) return;
    if (!_isDone) Leave(_guard.Get(), _guardKeyboardInput.Get(), kGuardEndX, _isDone);
    if (!_isDone2) Leave(_guard2.Get(), _guardKeyboardInput2.Get(), kGuard2EndX, _isDone2);
}

// A missing guard counts as gone; a missing input is skipped by Steer.
void BrainLv40::Leave(Guard* guard, KeyboardInput* input, float endX, bool& done) {
    if (!guard) {
        done = true;
        return;
    }
    if (guard->GetNode()->LocalPosition().x <= endX) {
        Steer(input, 1);
        return;
    }
    done = true;
    Steer(input, 0);
    guard->GetNode()->SetActive(false);
}

}  // namespace Torvane::Game
