#include "game/levels/BrainLv5.h"

#include "bridge/LogUtil.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"

namespace Torvane::Game {

void BrainLv5::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (BrainLv5* brain = _brain.Get()) brain->OnHold(true);
}

void BrainLv5::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BrainLv5* brain = _brain.Get()) brain->OnHold(false);
}

void BrainLv5::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    SpikesGroup* spikes = _spikesGroup.Get();
    if (!spikes) {
        Util::LogUtil::LogError("BrainLv5", "no spike row to hold");
        return;
    }
    auto touch = std::make_shared<TouchEvent>(this);
    touch->_touchType = TouchType::None;
    touch->OnAwake(spikes->GetNode());
}

void BrainLv5::OnHold(bool down) {
    _held = down;
    if (SpikesGroup* spikes = _spikesGroup.Get()) spikes->OnFixCheckBumpState(!down);
}

}  // namespace Torvane::Game
