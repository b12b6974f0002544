#pragma once
// Recognised by its tag only; it has no behaviour of its own.
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class Drawbridge : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::Drawbridge; }
    static void Reflect(Engine::Reflector<Drawbridge>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
