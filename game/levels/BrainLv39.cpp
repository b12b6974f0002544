/*
 * Sets up two digit dials and compares them with the code after each turn; a derived level needs
 * only its own Code and ScriptName.
 */
#include "game/levels/BrainLv39.h"

namespace Torvane::Game {

void BrainLv39::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    CheckDoor(ScriptName());
    Engine::Ref<BrainLv39> self(this);
    // The dials start at the template's digits: the code counts from what they show.
    if (GameNumberField* f = AddNumberField(ScriptName(), _inputArea_l.Get(), [self](int n) {
            if (BrainLv39* me = self.Get()) me->OnLeftNumber(n);
        }))
        _leftNumber = f->GetNumber();
    if (GameNumberField* f = AddNumberField(ScriptName(), _inputArea_r.Get(), [self](int n) {
            if (BrainLv39* me = self.Get()) me->OnRightNumber(n);
        }))
        _rightNumber = f->GetNumber();
}

void BrainLv39::OnLeftNumber(int number) {
    _leftNumber = number;
    Check();
}

void BrainLv39::OnRightNumber(int number) {
    _rightNumber = number;
    Check();
}

// The left digit weighs ten: 4 and 4 make 44, while 8 and 5 make the 85 of BrainLv48.
void BrainLv39::Check() {
    if (_leftNumber * 10 + _rightNumber == Code()) OpenDoor();
}

}  // namespace Torvane::Game
