/*
 * Filters who may work a switch and picks the clip a cat plays when it does.
 */
#include "game/obstacles/catalogue/switches/SwitchUtil.h"

#include <algorithm>

#include "game/obstacles/ObsConstant.h"
#include "game/player/Cat.h"

namespace Torvane::Game::SwitchUtil {

bool IsListed(const std::vector<Engine::Ref<ObsBase>>& targets, const ObsBase* other) {
    if (targets.empty()) return true;
    // Matches by identity: another object of the same kind is refused.
    return std::any_of(targets.begin(), targets.end(), [other](const Engine::Ref<ObsBase>& t) { return t.Get() == other; });
}

void PlayOperatingClip(ObsBase* other, Engine::Node* machine, bool lever) {
    // Null or a non-cat just gets no clip.
    if (!other || other->GetObsTag() != ObsConstant::Cat) return;
    auto* cat = dynamic_cast<Cat*>(other);
    if (!cat) return;
    if (lever)
        cat->DoOpenHandler(machine);
    else
        cat->DoOpenMachine(machine);
}

}  // namespace Torvane::Game::SwitchUtil
