/*
 * Locks scene movement at the start and attaches a left-flick handler to the exit, whose callback
 * unlocks the scene and turns the exit over.
 */
#include "game/levels/BrainLv1.h"

#include "bridge/LogUtil.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv1::NextTouchEvent::OnDumpCallback() {
    TouchObsEvent::OnDumpCallback();
    if (BrainLv1* brain = _brain.Get()) brain->OnNextFlicked();
}

void BrainLv1::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    _canMoveScene = false;
    Next* exit = _next.Get();
    if (!exit) {
        Util::LogUtil::LogError("BrainLv1", "no exit to flick");
        return;
    }
    auto touch = std::make_shared<NextTouchEvent>(this);
    touch->_touchType = TouchType::Dump;
    touch->_direction = DumpDirection::Left;
    touch->OnAwake(exit->GetNode());
}

// A missing exit returns before the flag is set, leaving the scene locked. After one successful
// flick, further flicks change nothing.
void BrainLv1::OnNextFlicked() {
    if (_isDone) return;
    Next* exit = _next.Get();
    if (!exit) return;
    _isDone = true;
    _canMoveScene = true;
    KeepWithLevel(Engine::Tween::LocalRotate(exit->GetNode(), 180, kTurnSeconds, Engine::RotateMode::Exact));
}

}  // namespace Torvane::Game
