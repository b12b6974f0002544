/*
 * Finds the object a part stands for and answers with that object's tag.
 */
#include "game/obstacles/ObsPart.h"

#include "engine/core/Node.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

ObsBase* ObsPart::GetOwner() const {
    if (ObsBase* owner = _owner.Get()) return owner;
    // Starts above this node and skips other parts, so nested parts all resolve to the object that
    // holds them.
    for (Engine::Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        for (ObsBase* o : n->GetComponents<ObsBase>())
            if (!dynamic_cast<ObsPart*>(o)) return o;
    return nullptr;
}

std::string ObsPart::GetObsTag() const {
    ObsBase* owner = GetOwner();
    return owner ? owner->GetObsTag() : ObsConstant::Default;
}

}  // namespace Torvane::Game
