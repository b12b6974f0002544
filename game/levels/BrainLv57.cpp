/*
 * Turns one downward flick into a tilted ledge and then a steady push on the boulder. Waking hangs
 * the gesture on the area's node, the flick starts the turn, and the turn's completion sets
 * `_isDone`, which lets the physics steps add their force.
 */
#include "game/levels/BrainLv57.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv57::TouchEvent::OnDumpCallback() {
    TouchObsEvent::OnDumpCallback();
    if (BrainLv57* brain = _brain.Get()) brain->OnAreaFlicked();
}

void BrainLv57::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    if (!_wayParentTf) Util::LogUtil::LogError("BrainLv57", "no path to tip");
    if (!_stoneCell) Util::LogUtil::LogError("BrainLv57", "no boulder to roll");
    WarnArea* area = _warnArea.Get();
    if (!area) {
        Util::LogUtil::LogError("BrainLv57", "no area to flick");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::Dump;
    touch->_direction = DumpDirection::Bottom;
    touch->OnAwake(area->GetNode());
}

void BrainLv57::OnAreaFlicked() {
    Engine::Node* way = _wayParentTf.Get();
    // `_tilting` is set below and not cleared, so flicks during the 0.3 s turn are ignored as well
    // as later ones.
    if (_isDone || _tilting || !way) return;
    _tilting = true;
    Engine::Ref<BrainLv57> self(this);
    KeepWithLevel(Engine::Tween::LocalRotate(way, kTiltDegrees, kTiltSeconds).OnComplete([self] {
        if (BrainLv57* me = self.Get()) me->_isDone = true;
    }));
}

void BrainLv57::FixedUpdate() {
    BaseRescue::FixedUpdate();
    if (!IsPushing()) return;
    StoneCell* stone = _stoneCell.Get();
    // The boulder is looked up afresh at each step: one that is gone, inactive or not dynamic gets
    // no push.
    Engine::Rigidbody2D* body = stone && stone->GetNode()->ActiveInHierarchy() ? stone->GetBody() : nullptr;
    if (body && body->BodyType() == Engine::RigidbodyType2D::Dynamic) body->AddForce(kPush);
}

}  // namespace Torvane::Game
