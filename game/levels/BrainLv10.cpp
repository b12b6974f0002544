#include "game/levels/BrainLv10.h"

#include "bridge/LogUtil.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"

namespace Torvane::Game {

void BrainLv10::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv10* brain = _brain.Get()) brain->OnHold(true);
}

void BrainLv10::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv10* brain = _brain.Get()) brain->OnHold(false);
}

void BrainLv10::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    SpikesGroup* spikes = _spikesGroup.Get();
    if (!spikes || !spikes->_group.Get()) {
        Util::LogUtil::LogError("BrainLv10", "no spike row to hold");
        return;
    }
    // On the node that holds the spikes, not on the group's own node: the group's sensing area
    // lies below that one too, and a finger on the empty corridor must not count.
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::None;
    touch->OnAwake(spikes->_group.Get());
}

void BrainLv10::OnHold(bool down) {
    _held = down;
    if (SpikesGroup* spikes = _spikesGroup.Get()) spikes->OnFixCheckBumpState(!down);
}

}  // namespace Torvane::Game
