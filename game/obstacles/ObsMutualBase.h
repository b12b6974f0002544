#pragma once
// An object the player can interact with. The end of an interaction is reported to the level
// root, which lets triggers that watch this object fire.
#include "game/obstacles/MutualTypes.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Game {

class ObsMutualBase : public ObsBase {
public:
    MutualType _mutualType = MutualType::Auto;
    bool IsRepeat = true;
    bool IsMutualed = false;

    virtual void OnMutualCallback(MutualResult, ObsBase*) {}
    MutualType GetMutualType() const { return _mutualType; }
    // Marks the interaction done, lets the object act, and reports it to the level root.
    void OnMutualEnd(MutualResult result, ObsBase* target);

    static void Reflect(Engine::Reflector<ObsMutualBase>& r) {
        r.Base<ObsBase>();
        r.Field("_mutualType", &ObsMutualBase::_mutualType);
        r.Field("IsRepeat", &ObsMutualBase::IsRepeat);
    }
};

}  // namespace Torvane::Game
