#include "game/levels/BrainLv7.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv7::TouchEvent::OnSwipeCallback() {
    TouchObsEvent::OnSwipeCallback();
    if (BrainLv7* brain = _brain.Get()) brain->OnCannonSwiped();
}

void BrainLv7::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (KeyObs* key = _keyObs.Get()) {
        key->SetCanTakeState(false);
    } else {
        Util::LogUtil::LogError("BrainLv7", "no key to fire");
    }
    CannonObs* cannon = _cannonObs.Get();
    if (!cannon) {
        Util::LogUtil::LogError("BrainLv7", "no cannon to swipe");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Swipe;
    touch->OnAwake(cannon->GetNode());
}

void BrainLv7::OnCannonSwiped() {
    if (_isDone) return;
    KeyObs* key = _keyObs.Get();
    if (!key) return;
    _isDone = true;
    Engine::Node* node = key->GetNode();
    node->SetActive(true);
    if (CannonObs* cannon = _cannonObs.Get()) cannon->ShowFireworks();
    Engine::Ref<KeyObs> keyRef(key);
    KeepWithLevel(Engine::Sequence::Create(node)
                      .Append(Engine::Tween::Move(node, _shotTop, kShotSeconds).SetEase(Engine::Ease::InQuad))
                      .Append(Engine::Tween::MoveY(node, _landY, kFallSeconds).SetEase(Engine::Ease::InQuad))
                      .AppendCallback([keyRef] {
                          if (KeyObs* k = keyRef.Get()) OnKeyLanded(*k);
                      }));
}

void BrainLv7::OnKeyLanded(KeyObs& key) {
    key.SetCanTakeState(true);
    // A cat already standing where the key came down met it while it could not be taken, and
    // would have to step off and back on: the key's box is put back, so whoever it lies on is met
    // again and takes it now.
    for (auto* c : key.GetNode()->GetComponents<Engine::Collider2D>()) {
        if (!c->Enabled()) continue;
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
}

}  // namespace Torvane::Game
