#pragma once
// A machine the cat switches on and off (the game console, the DJ console). Every accepted
// interaction switches it the other way; a cat that operates it plays its working clip. While
// on it plays its sound once on `_audioSource` (off stops that source) and shows `_onTf` (the
// lit screen, the spinning record); its bind targets follow it, also at creation, so a machine
// that starts on plays at once.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsSwitchBase.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class MachineSwitch : public ObsSwitchBase {
public:
    // --- Template settings ---
    std::vector<Engine::Ref<ObsBase>> targets;  // who may operate it; empty: anything
    bool IsOpen = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::Node> _onTf;  // shown while on; optional

    void OnObsAwake() override { SwitchState(IsOpen); }
    void OnMutualStart(ObsBase* other, MutualType mutualType) override;
    void OnMutualExit(ObsBase* other) override;
    void OnMutualCallback(MutualResult result, ObsBase* other) override;

    void SwitchState(bool open);

    static void Reflect(Engine::Reflector<MachineSwitch>& r) {
        r.Base<ObsSwitchBase>();
        r.Field("targets", &MachineSwitch::targets);
        r.Field("IsOpen", &MachineSwitch::IsOpen);
        r.Field("_audioSource", &MachineSwitch::_audioSource);
        r.Field("_onTf", &MachineSwitch::_onTf);
    }

protected:
    // The clip key of the sound it makes while on.
    virtual const std::string& MachineClip() const = 0;
};

}  // namespace Torvane::Game
