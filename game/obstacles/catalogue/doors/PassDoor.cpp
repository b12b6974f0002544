/*
 * Ties the pass area's sensing to three lamps. OnObsAwake sets the starting look, then subscribes
 * to the lamps and binds each to its switch. From then on a lamp change leads to FixAreaState,
 * which works out the open state afresh rather than keeping a copy.
 */
#include "game/obstacles/catalogue/doors/PassDoor.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

void PassDoor::OnObsAwake() {
    InitState();
    Engine::Ref<PassDoor> self(this);
    auto listener = [self](DoorLight* light, BindState state) {
        if (PassDoor* d = self.Get()) d->OnLightChange(light, state);
    };
    DoorLight* lights[3] = {_doorLight1.Get(), _doorLight2.Get(), _doorLight3.Get()};
    ObsSwitchBase* switches[3] = {obsSwitch_1.Get(), obsSwitch_2.Get(), obsSwitch_3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!lights[i]) {
            // Without all three lamps the door never opens.
            Util::LogUtil::LogError("PassDoor", "no lamp", i + 1, GetNode()->Path());
            continue;
        }
        lights[i]->SetOnDoorLightChange(listener);
        if (switches[i]) switches[i]->AddBindTarget(lights[i]);
    }
}

void PassDoor::InitState() {
    PlacePassArea();
    if (DoorLight* l = _doorLight1.Get()) l->SetInitState(_Color_1, _state_1);
    if (DoorLight* l = _doorLight2.Get()) l->SetInitState(_Color_2, _state_2);
    if (DoorLight* l = _doorLight3.Get()) l->SetInitState(_Color_3, _state_3);
    // SetInitState notifies nobody, so sensing has to be set here, after all the lamps have their
    // starting states.
    FixAreaState();
}

bool PassDoor::IsOpenDoor() const {
    // A missing lamp counts as dark, so two lit lamps and an empty slot keep the door closed.
    for (const auto* ref : {&_doorLight1, &_doorLight2, &_doorLight3}) {
        DoorLight* l = ref->Get();
        if (!l || l->GetBindState() != BindState::OPEN) return false;
    }
    return true;
}

void PassDoor::FixAreaState() {
    if (WarnArea* area = _warnArea.Get()) area->SetSensing(IsOpenDoor());
}

void PassDoor::OnLightChange(DoorLight*, BindState) { FixAreaState(); }

}  // namespace Torvane::Game
