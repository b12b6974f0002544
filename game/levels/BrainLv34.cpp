/*
 * Lets a finger carry the stone and loops a hint hand until the stone is first picked up. Pointer
 * down and up both go to OnCarry, which switches the stone between a held and a falling state. The
 * stone and the hand are set up separately, so either can be absent.
 */
#include "game/levels/BrainLv34.h"

#include "bridge/LogUtil.h"
#include "game/levels/HintHand.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv34::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv34* brain = _brain.Get()) brain->OnCarry(true);
}

void BrainLv34::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv34* brain = _brain.Get()) brain->OnCarry(false);
}

void BrainLv34::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (StoneCell* stone = _stone.Get()) {
        auto touch = std::make_shared<TouchEvent>(this);
        touch->_touchType = TouchType::Drag;
        touch->OnAwake(stone->GetNode());
    } else {
        Util::LogUtil::LogError("BrainLv34", "no stone to drag");
    }
    Engine::Node* hand = _handTf.Get();
    if (!hand) return;  // the level plays without its hint
    _sequence = LoopHintHand(hand, kHandA, kHandB);
    KeepWithLevel(_sequence);
}

void BrainLv34::OnBaseDestroy() {
    // The loop has no end of its own, so it is stopped before the base class tears the level down.
    _sequence.Kill();
    BaseRescue::OnBaseDestroy();
}

void BrainLv34::OnCarry(bool carried) {
    _carried = carried;
    StoneCell* stone = _stone.Get();
    if (!stone) return;
    if (carried) {
        // The first grab ends the hint for good, as nothing restarts the loop or shows the hand
        // again.
        _sequence.Kill();
        if (Engine::Node* hand = _handTf.Get()) hand->SetActive(false);
    }
    // As triggers, the colliders let the held stone pass through things instead of pushing them;
    // letting go makes them solid again.
    for (Engine::Collider2D* c : stone->GetNode()->GetComponents<Engine::Collider2D>()) c->SetTrigger(carried);
    stone->SetBodyType(carried ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic);
    // Runs after the type change, so speed left from before the grab or gathered during the drag
    // is cleared both times.
    if (Engine::Rigidbody2D* body = stone->GetBody(); body && body->BodyType() != Engine::RigidbodyType2D::Static) {
        // Held, it hangs where the finger puts it; let go, it drops from rest, not flung.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

}  // namespace Torvane::Game
