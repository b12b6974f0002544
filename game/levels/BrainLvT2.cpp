/*
 * Chains the triggers: the opening's end switches the player, and that switch's end starts the
 * inherited walk for whichever cat is then current.
 */
#include "game/levels/BrainLvT2.h"

#include "game/play/TriggerBean.h"

namespace Torvane::Game {

void BrainLvT2::OnRunTriggerEventEnd(const Bean::TriggerBean& triggerBean) {
    if (triggerBean._triggerType == Bean::TriggerType::GAME_START)
        OnSwitchPlayer();
    else if (triggerBean._triggerType == Bean::TriggerType::ROLE_SWITCH)
        WalkToExit();
}

}  // namespace Torvane::Game
