/*
 * Makes the cat draggable and switches its physics with the finger. The handler's down and up
 * callbacks both end in OnCarry, which flips the collider and body set up by the template.
 */
#include "game/levels/BrainLv38.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

void BrainLv38::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv38* brain = _brain.Get()) brain->OnCarry(true);
}

void BrainLv38::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv38* brain = _brain.Get()) brain->OnCarry(false);
}

void BrainLv38::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    Cat* cat = _cat.Get();
    if (!cat) {
        Util::LogUtil::LogError("BrainLv38", "no cat to carry");
        return;
    }
    // Found once, before any carry: a held cat's collider is a trigger, so a later search for a
    // solid one would pass it over.
    for (Engine::Collider2D* c : cat->GetNode()->GetComponents<Engine::Collider2D>())
        if (!c->IsTrigger()) _collider2D.Reset(c);
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Drag;
    touch->OnAwake(cat->GetNode());
}

void BrainLv38::OnCarry(bool carried) {
    _carried = carried;
    Cat* cat = _cat.Get();
    if (Engine::Collider2D* c = _collider2D.Get()) c->SetTrigger(carried);
    if (auto* body = cat ? cat->GetNode()->GetComponent<Engine::Rigidbody2D>() : nullptr) {
        body->SetBodyType(carried ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic);
        // Without this the speed of a fall would carry on into the kinematic body.
        if (carried) body->SetVelocity({0, 0});
    }
}

}  // namespace Torvane::Game
