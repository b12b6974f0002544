/*
 * Counts cats in the pass area and decides when the level is won. PlacePassArea must run first,
 * since it registers the listener that feeds reports in. Each report goes through ReportedPlayer,
 * updates `playerIn` and, on a new arrival, runs CheckPass. Derived doors change the outcome
 * through the virtual hooks.
 */
#include "game/obstacles/catalogue/doors/PassCheck.h"

#include <algorithm>

#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/core/Node.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

void PassCheck::PlacePassArea() {
    WarnArea* area = _warnArea.Get();
    if (!area) {
        // Nobody can pass this door; the level plays on.
        Util::LogUtil::LogError(GetObsTag(), "no pass area", GetNode()->Path());
        return;
    }
    const Engine::Vec2 center = GetNode()->Position().xy() + area->GetNode()->TransformVector(rbOffSet);
    area->PlaceBox(rbSize, center);
    Engine::Ref<PassCheck> self(this);
    area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
        if (PassCheck* door = self.Get()) door->OnWarnAreaBumpListener(other, isEnter);
    });
}

bool PassCheck::IsAnyPass(bool isAnyPass, bool isAnyPassAbTest) {
    const std::string flag = NativeBridge::NativeBridgeManager::GetABTestFlag("003");
    return isAnyPass && (!isAnyPassAbTest || flag == "b");
}

BasePlayer* PassCheck::ReportedPlayer(Engine::Node* other) const {
    return other ? other->GetComponent<BasePlayer>() : nullptr;
}

bool PassCheck::IsListed(const BasePlayer* player) const {
    return player && std::any_of(players.begin(), players.end(), [player](const auto& p) { return p.Get() == player; });
}

void PassCheck::OnWarnAreaBumpListener(Engine::Node* other, bool isEnter) {
    BasePlayer* player = ReportedPlayer(other);
    if (!player) return;
    const int64_t id = IdentityOf(player);
    if (!isEnter) {
        player->FixPassFlag(false);
        playerIn.erase(id);
        return;
    }
    // A repeated enter report for a cat already inside changes nothing and doesn't run the check
    // again.
    if (playerIn.count(id) || !IsListed(player)) return;
    player->FixPassFlag(ShowsPassFlag());
    // The cat is recorded before the check, which must count it.
    playerIn.insert(id);
    CheckPass();
}

void PassCheck::CheckPass() {
    const bool anyPass = IsAnyPass(_isAnyPass, _isAnyPassAbTest);
    // An empty list would otherwise match an empty `playerIn`, 0 against 0, and win the level.
    if (players.empty() || !IsPassable()) return;
    // Only listed cats are inserted, so equal sizes mean all have arrived; 2 of 3 passes only
    // under any-pass.
    if (playerIn.size() != players.size() && !anyPass) return;
    if (BaseRescue* root = GetRescueGame()) root->OnGamePass();
}

}  // namespace Torvane::Game
