#pragma once
// The shared part of the digit-lock levels: dials copied from the template's `_inputUi` into the
// game's top UI layer, each over its spot of the level, reporting every new digit to the script.
// The dials go with the level.
#include "engine/core/Object.h"
#include "game/levels/TopLayerPin.h"
#include "game/obstacles/catalogue/doors/GameNumberField.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class NumberLockRescue : public BaseRescue {
public:
    // --- Template settings ---
    Engine::Ref<KeyDoor> _keyDoor;
    Engine::Ref<Engine::Node> _inputUi;  // an inactive dial of the template, copied for each spot

    void OnBaseDestroy() override;

    static void Reflect(Engine::Reflector<NumberLockRescue>& r) {
        r.Base<BaseRescue>();
        r.Field("_keyDoor", &NumberLockRescue::_keyDoor);
        r.Field("_inputUi", &NumberLockRescue::_inputUi);
    }

protected:
    // A dial over `area` whose digits go to `onDigit`; null (logged) when it cannot be made.
    GameNumberField* AddNumberField(const char* who, Engine::Node* area, OnNumberChange onDigit);
    void OpenDoor();
    // Logs, naming `who`, a template that gave the lock no door: its dials then open nothing.
    void CheckDoor(const char* who) const;

private:
    TopLayerCopies _dials;
};

}  // namespace Torvane::Game
