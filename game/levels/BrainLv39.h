#pragma once
// A two-dial combination lock on the key door: the left dial gives the tens, the right one the
// units, and the door opens the moment they read the level's code, whichever dial was turned
// last. Each tap on a dial counts it up, 9 wrapping to 0.
#include "game/levels/NumberLockRescue.h"

namespace Torvane::Game {

class BrainLv39 : public NumberLockRescue {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _inputArea_l, _inputArea_r;  // where the two dials sit

    // --- Runtime ---
    int _leftNumber = 0;
    int _rightNumber = 0;

    // The code that opens the door, and the script's name for the log.
    virtual int Code() const { return 44; }
    virtual const char* ScriptName() const { return "BrainLv39"; }

    void OnBaseAwake() override;
    void OnLeftNumber(int number);
    void OnRightNumber(int number);

    static void Reflect(Engine::Reflector<BrainLv39>& r) {
        r.Base<NumberLockRescue>();
        r.Field("_inputArea_l", &BrainLv39::_inputArea_l);
        r.Field("_inputArea_r", &BrainLv39::_inputArea_r);
    }

private:
    void Check();
};

}  // namespace Torvane::Game
