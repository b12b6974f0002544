/*
 * Puts a limited pinch gesture on the sun and passes each new scale to OnSunZoom, which starts the
 * pot's flower and fruit once. The steps are nested level waits, each finding the script and the
 * pot again through Refs.
 */
#include "game/levels/BrainLv24.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

void BrainLv24::TouchEvent::OnZoomCallback(bool isInit, Engine::Vec3 dstScale) {
    TouchObsEvent::OnZoomCallback(isInit, dstScale);
    BrainLv24* brain = _brain.Get();
    // The initial call only reports the starting scale, so it is not taken for a pinch.
    if (brain && !isInit) brain->OnSunZoom(dstScale.x);
}

void BrainLv24::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    SunObs* sun = _sunObs.Get();
    if (!sun) {
        Util::LogUtil::LogError("BrainLv24", "no sun to pinch");
        return;
    }
    if (!_flowerpot) Util::LogUtil::LogError("BrainLv24", "no flower pot for the sun to wake");
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Zoom;
    _touchEvent->_isZoomLimit = true;
    _touchEvent->_initScale = kMinScale;
    _touchEvent->_minScale = kMinScale;
    _touchEvent->_maxScale = kMaxScale;
    _touchEvent->OnAwake(sun->GetNode());
}

void BrainLv24::OnSunZoom(float scale) {
    // A scale of exactly 1.6 is not enough; 1.61 is.
    if (_isDone || !(scale > kBloomScale)) return;
    _isDone = true;
    Engine::Ref<BrainLv24> self(this);
    LevelWait(kStepSeconds, [self] {
        BrainLv24* me = self.Get();
        if (!me) return;
        if (Flowerpot* pot = me->_flowerpot.Get()) pot->ShowFlower(FlowerpotType::Red);
        // Started from inside the first wait, so the fruit comes 3 s after the pinch and never
        // before the flower.
        me->LevelWait(kStepSeconds, [self] {
            BrainLv24* again = self.Get();
            if (!again) return;
            if (Flowerpot* pot = again->_flowerpot.Get()) pot->ShowFruit();
        });
    });
}

}  // namespace Torvane::Game
