#include "game/levels/BrainLv21.h"

#include "bridge/LogUtil.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

void BrainLv21::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    Brazier* brazier = _brazier.Get();
    if (!brazier) {
        Util::LogUtil::LogError("BrainLv21", "no brazier");
        return;
    }
    if (!_tin) Util::LogUtil::LogError("BrainLv21", "no can to heat");
    Engine::Ref<BrainLv21> self(this);
    brazier->SetOnCollider2DState([self](ObsBase* other, bool isEnter) {
        if (BrainLv21* me = self.Get()) me->OnBrazierContact(other, isEnter);
    });
}

void BrainLv21::OnBrazierContact(ObsBase* other, bool isEnter) {
    if (_isDone || !other || other->GetObsTag() != ObsConstant::Tin) return;
    // Out of the fire, the heating starts again from nothing. Only the script's own wait goes: the
    // level root's routines are not the script's to cancel.
    if (_heating) StopRoutine(_heating);
    _heating = 0;
    if (!isEnter) return;
    Engine::Ref<BrainLv21> self(this);
    _heating = LevelWait(kHeatSeconds, [self] {
        if (BrainLv21* me = self.Get()) me->OnHeated();
    });
}

void BrainLv21::OnHeated() {
    _heating = 0;
    Tin* tin = _tin.Get();
    if (_isDone || !tin || !tin->isGameStart) return;
    _isDone = true;
    tin->SetTinType(TinType::Drill);
}

}  // namespace Torvane::Game
