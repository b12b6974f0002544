/*
 * Opens the door when the dial reports a digit above `kAbove`: 3 does nothing, 4 opens it, and no
 * digit closes it.
 */
#include "game/levels/BrainLv61.h"

namespace Torvane::Game {

void BrainLv61::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    CheckDoor("BrainLv61");
    Engine::Ref<BrainLv61> self(this);
    AddNumberField("BrainLv61", _inputArea.Get(), [self](int n) {
        if (BrainLv61* me = self.Get()) me->OnNumber(n);
    });
}

void BrainLv61::OnNumber(int number) {
    if (number > kAbove) OpenDoor();
}

}  // namespace Torvane::Game
