/*
 * Lets a sensing area hop between two fixed spots as the cat enters it. The touch handler only
 * keeps _isDown current; the area's bump callback reads it and decides on the hop. _isRight
 * records which spot the area is on, and PopIn then animates what the area carries.
 */
#include "game/levels/BrainLv41.h"

#include "bridge/LogUtil.h"
#include "engine/tween/Tween.h"
#include "engine/core/Node.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"

namespace Torvane::Game {

void BrainLv41::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv41* brain = _brain.Get()) brain->_isDown = true;
}

void BrainLv41::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv41* brain = _brain.Get()) brain->_isDown = false;
}

void BrainLv41::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    WarnArea* area = _warnArea.Get();
    if (!area) {
        Util::LogUtil::LogError("BrainLv41", "no sensing area to run away with");
        return;
    }
    // Only the cat's trigger collider counts: its solid body would report a second entry.
    area->SetIgnoreType(1);
    Engine::Ref<BrainLv41> self(this);
    area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
        if (BrainLv41* me = self.Get()) me->OnWarnAreaBump(other, isEnter);
    });
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Click;
    _touchEvent->OnAwake(area->GetNode());
}

void BrainLv41::OnWarnAreaBump(Engine::Node* other, bool isEnter) {
    // Leaving the area never causes a hop, nor does an entry while a finger is down.
    if (!isEnter || _isDown || !other) return;
    ObsBase* obs = other->GetComponent<ObsBase>();
    if (!obs || obs->GetObsTag() != ObsConstant::Cat) return;
    WarnArea* area = _warnArea.Get();
    if (!area) return;
    Engine::Node* node = area->GetNode();
    // The sides are compared in world space, since cat and area may have different parents; the
    // hop itself writes local x and keeps y and z.
    const float areaX = node->Position().x;
    const float catX = other->Position().x;
    Engine::Vec3 p = node->LocalPosition();
    // It hops only if that takes it past the cat: on the right spot with the cat to its left it
    // goes to -2.2, but with the cat already to its right it stays.
    if (_isRight && areaX > catX) {
        p.x = kLeftX;
        _isRight = false;
    } else if (!_isRight && areaX < catX) {
        p.x = kRightX;
        _isRight = true;
    } else {
        return;
    }
    node->SetLocalPosition(p);
    PopIn(node);
}

void BrainLv41::PopIn(Engine::Node* area) {
    // What the area carries springs up where it lands, so the hop reads as a hop, not a glitch.
    for (auto& child : area->Children()) {
        Engine::Node* n = child.get();
        Engine::Tween::Kill(n, true);  // a pop still running ends at full size first
        // Read after the kill, or a pop cut short at 0.8 would become the new full size and the
        // door would shrink with each hop.
        const Engine::Vec3 full = n->LocalScale();
        n->SetLocalScale({full.x * kPopFrom, full.y * kPopFrom, full.z});
        KeepWithLevel(Engine::Tween::Scale(n, full, kPopSeconds).SetEase(Engine::Ease::OutBack));
    }
}

}  // namespace Torvane::Game
