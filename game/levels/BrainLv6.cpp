/*
 * Reports a finger's press and release on the spike row to the level, which records it in `_held`
 * and passes it on to the row.
 */
#include "game/levels/BrainLv6.h"

#include "bridge/LogUtil.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"

namespace Torvane::Game {

void BrainLv6::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv6* brain = _brain.Get()) brain->OnHold(true);
}

void BrainLv6::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv6* brain = _brain.Get()) brain->OnHold(false);
}

void BrainLv6::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    SpikesGroup* spikes = _spikesGroup.Get();
    if (!spikes) {
        Util::LogUtil::LogError("BrainLv6", "no spike row to hold");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::None;
    touch->OnAwake(spikes->GetNode());
}

void BrainLv6::OnHold(bool down) {
    _held = down;
    // The flag is inverted: a press (`down` true) hands the row false, the release hands it true
    // again.
    if (SpikesGroup* spikes = _spikesGroup.Get()) spikes->OnFixCheckBumpState(!down);
}

}  // namespace Torvane::Game
