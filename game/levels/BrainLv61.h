#pragma once
// A one-dial lock on the key door: any digit above 3 opens it. Each tap on the dial counts it
// up, 9 wrapping to 0.
#include "game/levels/NumberLockRescue.h"

namespace Torvane::Game {

class BrainLv61 : public NumberLockRescue {
public:
    static constexpr int kAbove = 3;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _inputArea;  // where the dial sits

    void OnBaseAwake() override;
    void OnNumber(int number);

    static void Reflect(Engine::Reflector<BrainLv61>& r) {
        r.Base<NumberLockRescue>();
        r.Field("_inputArea", &BrainLv61::_inputArea);
    }
};

}  // namespace Torvane::Game
