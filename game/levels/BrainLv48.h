#pragma once
// The two-dial lock again, with the code 85.
#include "game/levels/BrainLv39.h"

namespace Torvane::Game {

class BrainLv48 : public BrainLv39 {
public:
    int Code() const override { return 85; }
    const char* ScriptName() const override { return "BrainLv48"; }

    static void Reflect(Engine::Reflector<BrainLv48>& r) { r.Base<BrainLv39>(); }
};

}  // namespace Torvane::Game
