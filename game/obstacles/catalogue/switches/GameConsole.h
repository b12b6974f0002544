#pragma once
// The arcade console: a machine whose screen lights and beeps while it is on.
#include <string>

#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/switches/MachineSwitch.h"

namespace Torvane::Game {

class GameConsole : public MachineSwitch {
public:
    std::string bc_console;  // template: clip key of its sound while on

    std::string GetObsTag() const override { return ObsConstant::GameConsole; }
    void InitState() { SwitchState(IsOpen); }

    static void Reflect(Engine::Reflector<GameConsole>& r) {
        r.Base<MachineSwitch>();
        r.Field("bc_console", &GameConsole::bc_console);
    }

protected:
    const std::string& MachineClip() const override { return bc_console; }
};

}  // namespace Torvane::Game
