/*
 * Decides whether an arriving object passes at once or has to be asked first. OnMutualStart agrees
 * on the spot or hands the request to the rescue game, and an AGREE reaching OnMutualCallback
 * starts the passage through OnObsEnter.
 */
#include "game/obstacles/catalogue/portals/PortalGate.h"

#include "game/play/BaseRescue.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

bool PortalGate::IsSteered(ObsBase* other) {
    auto* player = dynamic_cast<BasePlayer*>(other);
    return player && player->isControl;
}

void PortalGate::OnMutualStart(ObsBase* other, MutualType mutualType) {
    if (mutualType == MutualType::Auto) {
        OnMutualEnd(MutualResult::AGREE, other);
    } else if (mutualType == MutualType::Passive) {
        // A null or non-player object counts as not steered, so it takes this path.
        if (!IsSteered(other)) {
            OnMutualEnd(MutualResult::AGREE, other);
            return;
        }
        if (BaseRescue* root = GetRescueGame()) root->OnMutualStart(this, MutualType::Passive, other);
    }
}

void PortalGate::OnMutualExit(ObsBase* other) {
    if (_mutualType == MutualType::Passive && IsSteered(other)) WithdrawMutual();
}

void PortalGate::OnMutualCallback(MutualResult result, ObsBase* other) {
    if (result == MutualResult::AGREE) OnObsEnter(other);
}

}  // namespace Torvane::Game
