#pragma once
// Level 030, "Pick Them Up": a level script with no rule of its own; the trick lies in the
// level's objects (a row of spikes that taps pick up one by one).
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv30 : public BaseRescue {
public:
    static void Reflect(Engine::Reflector<BrainLv30>& r) { r.Base<BaseRescue>(); }
};

}  // namespace Torvane::Game
