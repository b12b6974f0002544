/*
 * Two listeners share one counter: entries into the area raise or reset it, and a cat touching the
 * crate reads it and may split the crate. Entries are timed on a clock that OnBaseUpdate advances
 * only while the level is playing.
 */
#include "game/levels/BrainLv23.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

void BrainLv23::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    Engine::Ref<BrainLv23> self(this);
    if (WarnArea* area = _warnArea.Get()) {
        area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
            if (BrainLv23* me = self.Get()) me->OnAreaBump(other, isEnter);
        });
    } else {
        Util::LogUtil::LogError("BrainLv23", "no area to jump into");
    }
    if (SplitWoonden* crate = _splitWoonden.Get()) {
        crate->SetOnCollider2DState([self](ObsBase* obs, bool isEnter) {
            if (BrainLv23* me = self.Get()) me->OnCrateContact(obs, isEnter);
        });
    } else {
        Util::LogUtil::LogError("BrainLv23", "no crate to split");
    }
}

void BrainLv23::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    if (IsPlaying()) _playSeconds += Engine::Time::DeltaTime();
}

void BrainLv23::OnAreaBump(Engine::Node* other, bool isEnter) {
    ObsBase* obs = other ? other->GetComponentInParent<ObsBase>() : nullptr;
    if (!isEnter || !obs || obs->GetObsTag() != ObsConstant::Cat) return;
    const int64_t now = PlayMillis();
    // The first entry, with _jumpTime still -1, or one that comes too late sets the count to 0,
    // not 1. Entries at 0, 1500, 3000, 4500, 6000 and 7500 ms give 0 to 5, and 5 is the first
    // count above kSplitAbove. A gap of exactly 2000 ms still counts.
    _enterCount = _jumpTime >= 0 && now - _jumpTime <= kQuickMillis ? _enterCount + 1 : 0;
    _jumpTime = now;
}

void BrainLv23::OnCrateContact(ObsBase* obs, bool isEnter) {
    if (!isEnter || _isDone || _enterCount <= kSplitAbove || !obs || obs->GetObsTag() != ObsConstant::Cat) return;
    SplitWoonden* crate = _splitWoonden.Get();
    if (!crate) return;
    _isDone = true;
    crate->OnSplit();
}

}  // namespace Torvane::Game
