/*
 * Prepares the objects on a ledge to fall and listens for a swipe on the intact ledge. The swipe
 * reaches the owner through the touch event, which swaps the two ledge states and wakes the
 * objects. The swap happens once and is not undone here.
 */
#include "game/obstacles/catalogue/boxes/SplitBricks.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/catalogue/boxes/SplitBricksCell.h"

namespace Torvane::Game {

void SplitBricks::OnObsAwake() {
    AddRigidbody2D();
    AddTouchObsEvent();
}

void SplitBricks::AddRigidbody2D() {
    for (auto& ref : _targets) {
        Engine::Node* n = ref.Get();
        if (!n) continue;
        auto* body = n->GetComponent<Engine::Rigidbody2D>();
        if (!body) body = n->AddComponent<Engine::Rigidbody2D>();
        // Only a static body is changed; one that is already kinematic or dynamic keeps its type.
        if (body->BodyType() == Engine::RigidbodyType2D::Static) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // A trigger would drop straight through the ledge instead of resting on it.
        if (auto* c = n->GetComponent<Engine::Collider2D>()) c->SetTrigger(false);
    }
}

void SplitBricks::AddTouchObsEvent() {
    SplitBricksCell* top = _topSplitBricksCell.Get();
    // The second test keeps a repeated call from attaching another touch event.
    if (!top || _touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Swipe;
    _touchEvent->_swipeCount = kSwipeCount;
    _touchEvent->OnAwake(top->GetNode());
}

void SplitBricks::TouchEvent::OnSwipeCallback() {
    TouchObsEvent::OnSwipeCallback();
    if (SplitBricks* owner = _owner.Get()) owner->OnSwipeCallback();
}

void SplitBricks::OnSwipeCallback() {
    if (_split) return;
    _split = true;
    if (SplitBricksCell* top = _topSplitBricksCell.Get()) top->GetNode()->SetActive(false);
    if (SplitBricksCell* bottom = _bottomSplitBricksCell.Get()) bottom->GetNode()->SetActive(true);
    // Bodies at rest may have gone to sleep, and a sleeping body is not simulated until something
    // wakes it.
    for (auto& ref : _targets)
        if (Engine::Node* n = ref.Get())
            if (auto* body = n->GetComponent<Engine::Rigidbody2D>()) body->WakeUp();
}

}  // namespace Torvane::Game
