#pragma once
// A watering can. Its stream is a flip-book of the children of `_waterTf`, a frame every 0.3 s,
// shown only while the can pours (FixWaterState) and still while the level is stopped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class WateringCan : public ObsBase {
public:
    static constexpr float kFrameSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _waterTf;
    Engine::Ref<Engine::AudioSource> _audioSource;  // optional: plays bc_water while pouring
    std::string bc_water;

    // --- Runtime ---
    Engine::Sequence _sequence;

    std::string GetObsTag() const override { return ObsConstant::WateringCan; }
    void OnObsAwake() override;
    void OnObsDestroy() override { _sequence.Kill(); }
    void OnObsStopState() override { _sequence.Pause(); }
    void OnObsRecoverState() override { _sequence.Play(); }

    void FixWaterState(bool show);
    bool IsPouring() const;

    static void Reflect(Engine::Reflector<WateringCan>& r) {
        r.Base<ObsBase>();
        r.Field("_waterTf", &WateringCan::_waterTf);
        r.Field("_audioSource", &WateringCan::_audioSource);
        r.Field("bc_water", &WateringCan::bc_water);
    }
};

}  // namespace Torvane::Game
