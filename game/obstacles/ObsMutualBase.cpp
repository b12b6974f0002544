#include "game/obstacles/ObsMutualBase.h"

#include "game/play/BaseRescue.h"

namespace Torvane::Game {

void ObsMutualBase::OnMutualEnd(MutualResult result, ObsBase* target) {
    IsMutualed = true;
    OnMutualCallback(result, target);
    if (BaseRescue* root = GetRescueGame())
        root->OnTargetMutualEnd(result, target ? target->GetNode() : nullptr, GetNode());
}

}  // namespace Torvane::Game
