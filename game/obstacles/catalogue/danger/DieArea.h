#pragma once
// A deadly area: it only carries its tag; a cat entering it dies (the cat checks the tag).
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class DieArea : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::DieArea; }
    static void Reflect(Engine::Reflector<DieArea>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
