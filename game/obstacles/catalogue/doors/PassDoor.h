#pragma once
// The light-locked exit: three lamps above the door, each lit or darkened by its switch. The
// pass area senses only while all three are lit, so a cat standing inside when the third lamp
// lights is reported as entering then; darkening a lamp closes the door again.
#include "engine/core/Object.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsSwitchBase.h"
#include "game/obstacles/catalogue/doors/DoorLight.h"
#include "game/obstacles/catalogue/doors/PassCheck.h"

namespace Torvane::Game {

class PassDoor : public PassCheck {
public:
    // --- Template settings: the lamps ---
    Engine::Ref<DoorLight> _doorLight1, _doorLight2, _doorLight3;
    DoorLightColor _Color_1 = DoorLightColor::Red, _Color_2 = DoorLightColor::Red, _Color_3 = DoorLightColor::Red;
    BindState _state_1 = BindState::CLOSE, _state_2 = BindState::CLOSE, _state_3 = BindState::CLOSE;
    Engine::Ref<ObsSwitchBase> obsSwitch_1, obsSwitch_2, obsSwitch_3;

    std::string GetObsTag() const override { return ObsConstant::PassDoor; }
    void OnObsAwake() override;

    void InitState();
    bool IsOpenDoor() const;
    void OnLightChange(DoorLight* doorLight, BindState state);

    static void Reflect(Engine::Reflector<PassDoor>& r) {
        r.Base<PassCheck>();
        r.Field("_doorLight1", &PassDoor::_doorLight1);
        r.Field("_doorLight2", &PassDoor::_doorLight2);
        r.Field("_doorLight3", &PassDoor::_doorLight3);
        r.Field("_Color_1", &PassDoor::_Color_1);
        r.Field("_Color_2", &PassDoor::_Color_2);
        r.Field("_Color_3", &PassDoor::_Color_3);
        r.Field("_state_1", &PassDoor::_state_1);
        r.Field("_state_2", &PassDoor::_state_2);
        r.Field("_state_3", &PassDoor::_state_3);
        r.Field("obsSwitch_1", &PassDoor::obsSwitch_1);
        r.Field("obsSwitch_2", &PassDoor::obsSwitch_2);
        r.Field("obsSwitch_3", &PassDoor::obsSwitch_3);
    }

protected:
    // A cat arriving at a closed door is not shown the way out; nobody passes it.
    bool ShowsPassFlag() const override { return IsOpenDoor(); }
    bool IsPassable() const override { return IsOpenDoor(); }

private:
    void FixAreaState();
};

}  // namespace Torvane::Game
