/*
 * Listens for the fan's state and, when it opens, moves the key along a two-leg path.
 */
#include "game/levels/BrainLv45.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv45::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    FanObs* fan = _fanObs.Get();
    if (!fan) {
        Util::LogUtil::LogError("BrainLv45", "no fan");
        return;
    }
    if (!_keyObs) Util::LogUtil::LogError("BrainLv45", "no key for the fan to blow");
    Engine::Ref<BrainLv45> self(this);
    fan->SetOnFanStateChange([self](bool open) {
        if (BrainLv45* me = self.Get()) me->OnFanStateChange(open);
    });
}

void BrainLv45::OnFanStateChange(bool open) {
    KeyObs* key = _keyObs.Get();
    // The fan stopping is ignored, and a flight already begun runs on.
    if (!open || !key) return;
    Engine::Node* n = key->GetNode();
    // The second leg sets a whole position, so the key's own depth is passed back in.
    const float z = n->LocalPosition().z;
    // The first leg changes x alone, keeping the key's height; the second moves it on both axes.
    KeepWithLevel(
        Engine::Sequence::Create(n)
            .Append(Engine::Tween::LocalMoveX(n, kBlownX, kLegSeconds).SetEase(Engine::Ease::Linear))
            .Append(Engine::Tween::LocalMove(n, {kLandAt.x, kLandAt.y, z}, kLegSeconds).SetEase(Engine::Ease::Linear)));
}

}  // namespace Torvane::Game
