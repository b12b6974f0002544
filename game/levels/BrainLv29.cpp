/*
 * Puts a long press on the cloud; the first completed hold starts the rain, then the pot's flower
 * and its fruit through two nested level waits. Each wait finds the script and the pot again
 * through Refs, since either may be gone by then.
 */
#include "game/levels/BrainLv29.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

void BrainLv29::TouchEvent::OnLongClickCallback() {
    TouchObsEvent::OnLongClickCallback();
    if (BrainLv29* brain = _brain.Get()) brain->OnCloudHeld();
}

void BrainLv29::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    Cloud* cloud = _cloud.Get();
    if (!cloud) {
        Util::LogUtil::LogError("BrainLv29", "no cloud to hold");
        return;
    }
    if (!_flowerpot) Util::LogUtil::LogError("BrainLv29", "no flower pot for the rain to wake");
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Long;
    _touchEvent->OnAwake(cloud->GetNode());
}

void BrainLv29::OnCloudHeld() {
    if (_isDone) return;
    _isDone = true;
    if (Cloud* cloud = _cloud.Get()) cloud->ShowRaindrop(kRainToY);
    Engine::Ref<BrainLv29> self(this);
    LevelWait(kStepSeconds, [self] {
        BrainLv29* me = self.Get();
        if (!me) return;
        if (Flowerpot* pot = me->_flowerpot.Get()) pot->ShowFlower(FlowerpotType::Blue);
        // Counted from the flower, not from the hold: the flower shows at 1.5 s and the fruit at 3
        // s.
        me->LevelWait(kStepSeconds, [self] {
            BrainLv29* again = self.Get();
            if (!again) return;
            if (Flowerpot* pot = again->_flowerpot.Get()) pot->ShowFruit();
        });
    });
}

}  // namespace Torvane::Game
