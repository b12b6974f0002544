#pragma once
// One state of a split ledge (intact or split): a tag for what meets it.
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class SplitBricksCell : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::SplitBricksCell; }
    static void Reflect(Engine::Reflector<SplitBricksCell>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
