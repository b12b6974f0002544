#pragma once
// The DJ desk: a machine that plays its music while it is on (drive loudspeakers with it). It is
// solid: a beam stops on it.
#include <string>

#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/switches/MachineSwitch.h"

namespace Torvane::Game {

class DJConsole : public MachineSwitch {
public:
    std::string bc_dj;  // template: clip key of its music while on

    std::string GetObsTag() const override { return ObsConstant::DJConsole; }
    using MachineSwitch::SwitchState;
    // The desk has no moving part to animate: `anim` changes nothing.
    void SwitchState(bool open, bool /*anim*/) { MachineSwitch::SwitchState(open); }

    static void Reflect(Engine::Reflector<DJConsole>& r) {
        r.Base<MachineSwitch>();
        r.Field("bc_dj", &DJConsole::bc_dj);
    }

protected:
    const std::string& MachineClip() const override { return bc_dj; }
};

}  // namespace Torvane::Game
