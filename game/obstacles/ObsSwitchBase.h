#pragma once
// A switch: on its own state change a subclass calls FixBindTargetsState(open) (every bound
// object learns OPEN or CLOSE, in list order) and OnSwitchStateChange(open) (the level script's
// callback). Targets come from the template or are added at run time.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsMutualBase.h"

namespace Torvane::Game {

class ObsSwitchBase : public ObsMutualBase {
public:
    std::vector<Engine::Ref<ObsBindBase>> bindsTargets;  // template
    std::function<void(bool)> _onCallback;

    ObsSwitchBase() {
        _mutualType = MutualType::Auto;
        IsRepeat = true;
    }

    void AddBindTarget(ObsBindBase* target) { bindsTargets.emplace_back(target); }
    void FixBindTargetsState(bool open);
    void SetSwitchStateChange(std::function<void(bool)> callback) { _onCallback = std::move(callback); }
    void OnSwitchStateChange(bool open) {
        if (_onCallback) _onCallback(open);
    }

    static void Reflect(Engine::Reflector<ObsSwitchBase>& r) {
        r.Base<ObsMutualBase>();
        r.Field("bindsTargets", &ObsSwitchBase::bindsTargets);
    }
};

}  // namespace Torvane::Game
