#pragma once
// The sun of the sky levels: no behaviour of its own. Level scripts find it by type or by its tag
// and act on it (drag it off the moon, pinch it bigger); its template gives it a trigger disc on a
// weightless body so it reports what it overlaps while it is moved by a finger.
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class SunObs : public ObsBase {
public:
    std::string GetObsTag() const override { return ObsConstant::Sun; }
    static void Reflect(Engine::Reflector<SunObs>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
