/*
 * Chains a swipe to the plant's growth and the growth to the key's flight. Each stage starts the
 * next through a callback, and _isDone lets the chain start only once.
 */
#include "game/levels/BrainLv46.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv46::TouchEvent::OnSwipeCallback() {
    TouchObsEvent::OnSwipeCallback();
    if (BrainLv46* brain = _brain.Get()) brain->OnPlantSwiped();
}

void BrainLv46::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (!_keyObs) Util::LogUtil::LogError("BrainLv46", "no key for the plant to throw");
    PottedObs* plant = _pottedObs.Get();
    if (!plant) {
        Util::LogUtil::LogError("BrainLv46", "no plant to swipe");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Swipe;
    touch->_swipeCount = kSwipeCount;
    touch->OnAwake(plant->GetNode());
}

void BrainLv46::OnPlantSwiped() {
    if (_isDone) return;
    PottedObs* plant = _pottedObs.Get();
    if (!plant) return;
    // Set before the growth begins, so swipes made while the plant is still growing are ignored; a
    // missing plant returns earlier and leaves the flag clear.
    _isDone = true;
    Engine::Ref<BrainLv46> self(this);
    plant->OnGrow([self] {
        if (BrainLv46* me = self.Get()) me->OnPlantGrown();
    });
}

// Without a key the plant still grows, but nothing is thrown.
void BrainLv46::OnPlantGrown() {
    KeyObs* key = _keyObs.Get();
    if (!key) return;
    Engine::Node* n = key->GetNode();
    // Both targets are flat points, so the key's depth is kept from here.
    const float z = n->LocalPosition().z;
    KeepWithLevel(
        Engine::Sequence::Create(n)
            .Append(Engine::Tween::LocalMove(n, {_riseTo.x, _riseTo.y, z}, kRiseSeconds).SetEase(Engine::Ease::Linear))
            .Append(Engine::Tween::LocalMove(n, {_landAt.x, _landAt.y, z}, kFallSeconds).SetEase(Engine::Ease::Linear)));
}

}  // namespace Torvane::Game
