#include "game/obstacles/catalogue/doors/PassCheck.h"

#include <algorithm>

#include "bridge/NativeBridgeManager.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

void PassCheck::PlaceBox(Engine::Node* door, WarnArea* area, Engine::Vec2 rbOffSet, Engine::Vec2 rbSize) {
    if (!door || !area) return;
    const Engine::Vec2 center = door->Position().xy() + area->GetNode()->TransformVector(rbOffSet);
    area->PlaceBox(rbSize, center);
}

bool PassCheck::IsAnyPass(bool isAnyPass, bool isAnyPassAbTest) {
    const std::string flag = NativeBridge::NativeBridgeManager::GetABTestFlag("003");
    return isAnyPass && (!isAnyPassAbTest || flag == "b");
}

bool PassCheck::IsListed(const Players& players, const BasePlayer* player) {
    return player && std::any_of(players.begin(), players.end(), [player](const auto& p) { return p.Get() == player; });
}

bool PassCheck::OnReport(BasePlayer* player, bool isEnter, const Players& players,
                         std::unordered_set<int64_t>& playerIn, bool showFlag) {
    if (!player) return false;
    const int64_t id = IdentityOf(player);
    if (!isEnter) {
        player->FixPassFlag(false);
        playerIn.erase(id);
        return false;
    }
    if (playerIn.count(id) || !IsListed(players, player)) return false;
    player->FixPassFlag(showFlag);
    playerIn.insert(id);
    return true;
}

bool PassCheck::ShouldPass(const Players& players, const std::unordered_set<int64_t>& playerIn, bool anyPass) {
    if (players.empty()) return false;
    return playerIn.size() == players.size() || anyPass;
}

void PassCheck::Pass() {
    if (BaseRescue* root = ObsBase::GetRescueGame()) root->OnGamePass();
}

}  // namespace Torvane::Game
