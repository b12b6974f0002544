#pragma once
// The bricks of a brick wall: a tag for what meets their solid box.
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class BrickWallCell : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::BrickWallCell; }
    static void Reflect(Engine::Reflector<BrickWallCell>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
