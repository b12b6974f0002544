/*
 * Lets a finger lift the stone and sends it home on release. OnBaseAwake records the resting
 * position before any drag can change it, and OnHold uses it as the target of the return.
 */
#include "game/levels/BrainLv44.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

void BrainLv44::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv44* brain = _brain.Get()) brain->OnHold(true);
}

void BrainLv44::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv44* brain = _brain.Get()) brain->OnHold(false);
}

void BrainLv44::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    StoneCell* stone = _stone.Get();
    if (!stone) {
        Util::LogUtil::LogError("BrainLv44", "no stone to drag");
        return;
    }
    // Kinematic for good, so gravity never pulls it and only the drag and the return tween move
    // it.
    stone->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    _srcPos = stone->GetNode()->LocalPosition();
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Drag;
    touch->OnAwake(stone->GetNode());
}

void BrainLv44::OnHold(bool held) {
    _held = held;
    StoneCell* stone = _stone.Get();
    if (!stone) return;
    Engine::Node* node = stone->GetNode();
    for (Engine::Collider2D* c : node->GetComponents<Engine::Collider2D>()) c->SetTrigger(held);
    if (held) {
        // A stone caught on its way back would otherwise be pulled by the tween and the finger
        // together.
        Engine::Tween::Kill(node);
        return;
    }
    // The time is fixed, so a stone let go farther away returns faster.
    KeepWithLevel(Engine::Tween::LocalMove(node, _srcPos, kReturnSeconds));
}

}  // namespace Torvane::Game
