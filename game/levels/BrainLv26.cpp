/*
 * Tracks in _isEnter whether the can is over the plant, and when the finger lifts there, runs the
 * watering once: the gesture calls OnPointerUpCallback, whose tween leads to Pour, whose wait ends
 * the scene. Both contact listeners, the area's and the can's, write that same flag.
 */
#include "game/levels/BrainLv26.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

void BrainLv26::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv26* brain = _brain.Get()) brain->OnPointerUpCallback();
}

void BrainLv26::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    WateringCan* can = _wateringCan.Get();
    if (!can) {
        Util::LogUtil::LogError("BrainLv26", "no watering can");
        return;
    }
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Drag;
    _touchEvent->OnAwake(can->GetNode());
    Engine::Ref<BrainLv26> self(this);
    Engine::Ref<WateringCan> canRef(can);
    if (WarnArea* area = _warnArea.Get()) {
        area->SetOnWarnAreaBump([self, canRef](Engine::Node* other, bool isEnter) {
            BrainLv26* me = self.Get();
            // The area reports any node, so only the can's own node may change the flag.
            if (me && canRef && other == canRef->GetNode()) me->_isEnter = isEnter;
        });
    } else {
        Util::LogUtil::LogError("BrainLv26", "no area over the plant");
    }
    // Only the area over the plant counts: an exit's pass area or a dog's sensing box is a warn area
    // too, and letting go of the can over the door is no watering.
    can->SetOnCollider2DState([self](ObsBase* other, bool isEnter) {
        BrainLv26* me = self.Get();
        if (me && other && other->GetObsTag() == ObsConstant::WarnArea && other == me->_warnArea.Get())
            me->_isEnter = isEnter;
    });
}

void BrainLv26::OnPointerUpCallback() {
    // A lift outside the area changes nothing, and the can may be dragged and dropped again.
    if (_isDone || !_isEnter) return;
    WateringCan* can = _wateringCan.Get();
    if (!can) return;
    _isDone = true;
    // The gesture's receiver goes before the tweens start, so a finger can't drag the can while
    // they move it.
    if (Entity2D* receiver = _touchEvent ? _touchEvent->GetEntity2D() : nullptr) receiver->Destroy();
    Engine::Node* n = can->GetNode();
    KeepWithLevel(Engine::Tween::LocalMove(n, {kPourAt.x, kPourAt.y, 0}, kMoveSeconds));
    Engine::Ref<BrainLv26> self(this);
    // Move and turn run side by side for the same 0.3 s, so a completion callback on the turn
    // alone is enough, and Pour runs once with the can in place.
    KeepWithLevel(Engine::Tween::LocalRotate(n, kPourAngle, kMoveSeconds).OnComplete([self] {
        if (BrainLv26* me = self.Get()) me->Pour();
    }));
}

void BrainLv26::Pour() {
    if (WateringCan* can = _wateringCan.Get()) can->FixWaterState(true);
    Engine::Ref<BrainLv26> self(this);
    LevelWait(kPourSeconds, [self] {
        BrainLv26* me = self.Get();
        if (!me) return;
        if (WateringCan* can = me->_wateringCan.Get()) {
            can->FixWaterState(false);
            can->GetNode()->Destroy();
        }
        // The food can changes only after the full pour, whether or not the watering can is still
        // there.
        if (Tin* tin = me->_tin.Get()) tin->SetTinType(TinType::Muscle);
    });
}

}  // namespace Torvane::Game
