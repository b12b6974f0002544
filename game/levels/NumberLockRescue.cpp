/*
 * Makes dials and opens the door for the levels built on it, which decide what digits count. Each
 * copied dial is held in `_dials` until the level is destroyed.
 */
#include "game/levels/NumberLockRescue.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"

namespace Torvane::Game {

void NumberLockRescue::OnBaseDestroy() {
    _dials.DestroyAll();
    BaseRescue::OnBaseDestroy();
}

GameNumberField* NumberLockRescue::AddNumberField(const char* who, Engine::Node* area, OnNumberChange onDigit) {
    Engine::Node* copy = TopLayerPin::PinCopy(who, _inputUi.Get(), area);
    if (!copy) return nullptr;
    // Held before the field check, so a copy that turns out to have no field is still destroyed
    // with the level.
    _dials.Add(copy);
    auto fields = copy->GetComponentsInChildren<GameNumberField>(true);
    if (fields.empty()) {
        Util::LogUtil::LogError(who, "the dial template has no number field");
        return nullptr;
    }
    fields.front()->SetOnNumberChange(std::move(onDigit));
    // The field belongs to the copy, so the pointer is good only until the dials are destroyed.
    return fields.front();
}

void NumberLockRescue::CheckDoor(const char* who) const {
    if (!_keyDoor.Get()) Util::LogUtil::LogError(who, "no key door for the lock to open");
}

void NumberLockRescue::OpenDoor() {
    if (KeyDoor* door = _keyDoor.Get()) door->SwitchDoorState(true);
}

}  // namespace Torvane::Game
