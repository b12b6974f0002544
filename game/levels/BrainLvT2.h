#pragma once
// The second tutorial level: two cats. After the opening the level hands control to the second
// cat (a character switch, which its trigger answers with a look at the exit), and that cat
// walks to the exit.
#include "game/levels/BrainLvT1.h"

namespace Torvane::Game {

class BrainLvT2 : public BrainLvT1 {
public:
    void OnRunTriggerEventEnd(const Bean::TriggerBean& triggerBean) override;

    static void Reflect(Engine::Reflector<BrainLvT2>& r) { r.Base<BrainLvT1>(); }
};

}  // namespace Torvane::Game
