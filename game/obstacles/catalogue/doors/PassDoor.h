#pragma once
// The light-locked exit: three lamps above the door, each lit or darkened by its switch. The
// pass area senses only while all three are lit, so a cat standing inside when the third lamp
// lights is reported as entering then; darkening a lamp closes the door again.
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsSwitchBase.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/doors/DoorLight.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

class PassDoor : public ObsBase {
public:
    // --- Template settings: the pass check ---
    Engine::Ref<WarnArea> _warnArea;
    std::vector<Engine::Ref<BasePlayer>> players;
    bool _isAnyPass = false;
    bool _isAnyPassAbTest = false;
    Engine::Vec2 rbOffSet{};
    Engine::Vec2 rbSize{};
    // --- Template settings: the lamps ---
    Engine::Ref<DoorLight> _doorLight1, _doorLight2, _doorLight3;
    DoorLightColor _Color_1 = DoorLightColor::Red, _Color_2 = DoorLightColor::Red, _Color_3 = DoorLightColor::Red;
    BindState _state_1 = BindState::CLOSE, _state_2 = BindState::CLOSE, _state_3 = BindState::CLOSE;
    Engine::Ref<ObsSwitchBase> obsSwitch_1, obsSwitch_2, obsSwitch_3;

    // --- Runtime ---
    std::unordered_set<int64_t> playerIn;

    std::string GetObsTag() const override { return ObsConstant::PassDoor; }
    void OnObsAwake() override;

    void InitState();
    void OnWarnAreaBumpListener(Engine::Node* other, bool isEnter);
    void CheckPass();
    bool IsOpenDoor() const;
    void OnLightChange(DoorLight* doorLight, BindState state);

    static void Reflect(Engine::Reflector<PassDoor>& r) {
        r.Base<ObsBase>();
        r.Field("_warnArea", &PassDoor::_warnArea);
        r.Field("players", &PassDoor::players);
        r.Field("_isAnyPass", &PassDoor::_isAnyPass);
        r.Field("_isAnyPassAbTest", &PassDoor::_isAnyPassAbTest);
        r.Field("rbOffSet", &PassDoor::rbOffSet);
        r.Field("rbSize", &PassDoor::rbSize);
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

private:
    void FixAreaState();
};

}  // namespace Torvane::Game
