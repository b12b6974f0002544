#include "game/obstacles/ObsSwitchBase.h"

namespace Torvane::Game {

void ObsSwitchBase::FixBindTargetsState(bool open) {
    // A target may add targets while it reacts; walk a copy.
    std::vector<Engine::Ref<ObsBindBase>> targets = bindsTargets;
    for (auto& t : targets)
        if (ObsBindBase* b = t.Get()) b->OnBindStateChange(open ? BindState::OPEN : BindState::CLOSE);
}

}  // namespace Torvane::Game
