/*
 * Listens to the bottom area and, on the first cat to enter, tweens the level's own node upward,
 * so everything parented to it moves together.
 */
#include "game/levels/BrainLv22.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/player/Cat.h"

namespace Torvane::Game {

void BrainLv22::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    WarnArea* area = _bottomArea.Get();
    if (!area) {
        Util::LogUtil::LogError("BrainLv22", "no bottom area");
        return;
    }
    Engine::Ref<BrainLv22> self(this);
    area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
        if (BrainLv22* me = self.Get()) me->OnBottomAreaBump(other, isEnter);
    });
}

void BrainLv22::OnBottomAreaBump(Engine::Node* other, bool isEnter) {
    if (!isEnter || _isDone || !other || !other->GetComponent<Cat>()) return;
    _isDone = true;
    // The target is an absolute local y, so the level rises 3 units when it starts from 0.
    KeepWithLevel(Engine::Tween::LocalMoveY(GetNode(), kRiseY, kRiseSeconds));
}

}  // namespace Torvane::Game
