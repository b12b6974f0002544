#pragma once
// A brazier of burning coals. Its flames are a flip-book of the children of `_fireTf`, a frame
// every 0.3 s, still while the level is stopped; what its fire does is the level script's
// (its collider-state callback tells who came into the flames).
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class Brazier : public ObsBase {
public:
    static constexpr float kFrameSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _fireTf;

    // --- Runtime ---
    Engine::Sequence _sequence;

    std::string GetObsTag() const override { return ObsConstant::Brazier; }
    void OnObsAwake() override;
    void OnObsDestroy() override { _sequence.Kill(); }
    void OnObsStopState() override { _sequence.Pause(); }
    void OnObsRecoverState() override { _sequence.Play(); }

    static void Reflect(Engine::Reflector<Brazier>& r) {
        r.Base<ObsBase>();
        r.Field("_fireTf", &Brazier::_fireTf);
    }
};

}  // namespace Torvane::Game
