#pragma once
// A ledge a character jumps up through from below and stands on from above. The passage itself
// is the collider's one-way setting in the template; the class only carries the road tag.
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class OneWayPlatform : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::OneWayPlatform; }
    static void Reflect(Engine::Reflector<OneWayPlatform>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
