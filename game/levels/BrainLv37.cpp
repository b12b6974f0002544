/*
 * Puts a rail-bound drag on the key and loops a hint hand beside it; the first finger down on the
 * key ends the loop and hides the hand.
 */
#include "game/levels/BrainLv37.h"

#include "bridge/LogUtil.h"
#include "game/levels/HintHand.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv37::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv37* brain = _brain.Get()) brain->OnKeyTouched();
}

void BrainLv37::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (KeyObs* key = _keyObs.Get()) {
        auto touch = std::make_shared<TouchEvent>(this);
        touch->_touchType = TouchType::Drag;
        touch->_isDragLimit = true;
        // Both corners have x -1.88, so the box has no width and leaves the drag only y to change.
        touch->_leftBottom = kRailBottom;
        touch->_rightTop = kRailTop;
        touch->OnAwake(key->GetNode());
    } else {
        Util::LogUtil::LogError("BrainLv37", "no key to drag");
    }
    Engine::Node* hand = _handTf.Get();
    if (!hand) return;  // the level plays without its hint
    _sequence = LoopHintHand(hand, kHandA, kHandB);
    KeepWithLevel(_sequence);
}

void BrainLv37::OnBaseDestroy() {
    _sequence.Kill();
    BaseRescue::OnBaseDestroy();
}

// Runs on each press of the key, not just the first.
void BrainLv37::OnKeyTouched() {
    _sequence.Kill();
    if (Engine::Node* hand = _handTf.Get()) hand->SetActive(false);
}

}  // namespace Torvane::Game
