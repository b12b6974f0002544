/*
 * Hooks the pipe's water listener at awake and answers its first call by dropping the plank. The
 * two tweens are appended, so the plank falls first and turns second, 0.6 s in all.
 */
#include "game/levels/BrainLv17.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void BrainLv17::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    WaterPipe* pipe = _waterPipe.Get();
    if (!pipe) {
        Util::LogUtil::LogError("BrainLv17", "no pipe");
        return;
    }
    if (!_splitWooden) Util::LogUtil::LogError("BrainLv17", "no plank for the water to knock down");
    Engine::Ref<BrainLv17> self(this);
    pipe->SetOnWaterPipeOutThing([self] {
        if (BrainLv17* me = self.Get()) me->OnWaterPipeOutThing();
    });
}

void BrainLv17::OnWaterPipeOutThing() {
    Engine::Node* plank = _splitWooden.Get();
    // A missing plank returns before _isDone is set, so only a call that really starts the fall
    // uses up the single run.
    if (_isDone || !plank) return;
    _isDone = true;
    KeepWithLevel(Engine::Sequence::Create(plank)
                      .Append(Engine::Tween::LocalMoveY(plank, kFallenY, kStepSeconds))
                      .Append(Engine::Tween::LocalRotate(plank, 0, kStepSeconds)));
}

}  // namespace Torvane::Game
