/*
 * Puts an upward flick gesture on the wooden box and turns the first flick into a flight that ends
 * with the can in the box's place. Control runs from the gesture to OnBoxFlicked, through a
 * two-leg tween sequence, to OnBoxLanded. The gesture and the sequence hold Refs to the script and
 * check them before each call.
 */
#include "game/levels/BrainLv19.h"

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv19::TouchEvent::OnDumpCallback() {
    TouchObsEvent::OnDumpCallback();
    if (BrainLv19* brain = _brain.Get()) brain->OnBoxFlicked();
}

void BrainLv19::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (!_tin) Util::LogUtil::LogError("BrainLv19", "no food can to leave");
    WoodenBox* box = _woodenBox.Get();
    if (!box) {
        Util::LogUtil::LogError("BrainLv19", "no wooden box to flick");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Dump;
    touch->_direction = DumpDirection::Top;
    touch->OnAwake(box->GetNode());
}

void BrainLv19::OnBoxFlicked() {
    WoodenBox* box = _woodenBox.Get();
    if (_isDone || !box) return;
    _isDone = true;
    // The body goes static and loses its speed before the tween starts, so physics doesn't pull
    // against the scripted path.
    if (Engine::Rigidbody2D* body = box->Body()) {
        body->SetBodyType(Engine::RigidbodyType2D::Static);
        body->SetVelocity({0, 0});
    }
    for (auto* c : box->GetNode()->GetComponentsInChildren<Engine::Collider2D>()) c->SetTrigger(true);
    Engine::Node* node = box->GetNode();
    Engine::Ref<BrainLv19> self(this);
    KeepWithLevel(Engine::Sequence::Create(node)
                      .Append(Engine::Tween::LocalMoveY(node, kFlyY, kLegSeconds))
                      .Append(Engine::Tween::LocalMoveY(node, kLandY, kLegSeconds).SetEase(Engine::Ease::Linear))
                      .AppendCallback([self] {
                          if (BrainLv19* me = self.Get()) me->OnBoxLanded();
                      }));
}

void BrainLv19::OnBoxLanded() {
    WoodenBox* box = _woodenBox.Get();
    if (!box) return;
    // The can stands where the box came down, wherever it had been pushed to.
    if (Tin* tin = _tin.Get()) {
        Engine::Node* can = tin->GetNode();
        // Only x comes from the box: one landing at x 3 puts a can waiting at y -2 at (3, -2). The
        // can is placed before it is activated, so it first shows in the right spot.
        can->SetPosition(Engine::Vec2{box->GetNode()->Position().x, can->Position().y});
        can->SetActive(true);
    }
    if (!box->bc_break.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(box->bc_break), false);
    // Destroyed last, because the position and the break sound above are both read from the box.
    box->GetNode()->Destroy();
}

}  // namespace Torvane::Game
