#pragma once
// The moon of the sky levels: no behaviour of its own; level scripts recognise it by its tag (the
// sun's script watches for the moon leaving the sun's disc).
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class MoonObs : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::MoonObs; }
    static void Reflect(Engine::Reflector<MoonObs>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
