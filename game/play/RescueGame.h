#pragma once
// The level root of levels without a script of their own.
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class RescueGame : public BaseRescue {
public:
    static void Reflect(Engine::Reflector<RescueGame>& r) { r.Base<BaseRescue>(); }
};

}  // namespace Torvane::Game
