#include "game/levels/BrainLv16.h"

#include <algorithm>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"

namespace Torvane::Game {

void BrainLv16::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    // A template without either plays on, the platform standing still or never going down.
    if (!_movePlatformTf) Util::LogUtil::LogError("BrainLv16", "no platform", GetNode()->Path());
    if (!_buttonSwitch) Util::LogUtil::LogError("BrainLv16", "no button switch", GetNode()->Path());
    Engine::Ref<BrainLv16> self(this);
    if (ButtonSwitch* button = _buttonSwitch.Get())
        button->SetOnMutualListener([self](MutualResult result, ObsBase*) {
            if (BrainLv16* me = self.Get(); me && result == MutualResult::AGREE) me->_isRunBottom = !me->_isRunBottom;
        });
}

void BrainLv16::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    Engine::Node* platform = _movePlatformTf.Get();
    if (!IsPlaying() || !platform || !platform->ActiveInHierarchy()) return;
    Engine::Vec3 p = platform->LocalPosition();
    // Each stops on its end rather than one step past it: the sum of many float steps rarely
    // lands on the end exactly.
    if (_isRunBottom && p.y > kEndY) p.y = std::max(p.y - kStepY, kEndY);
    if (_isRunLeft && p.x > kEndX) p.x = std::max(p.x - kStepX, kEndX);
    platform->SetLocalPosition(p);
}

}  // namespace Torvane::Game
