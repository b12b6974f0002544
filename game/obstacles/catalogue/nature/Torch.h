#pragma once
// A burning torch; with `_isDrag` a finger carries it anywhere. Its flames are a flip-book of the
// children of `_fireTf`, a frame every 0.3 s, still while the level is stopped.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

class Torch : public ObsBase {
public:
    static constexpr float kFrameSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _fireTf;
    bool _isDrag = false;

    // --- Runtime ---
    Engine::Sequence _sequence;

    std::string GetObsTag() const override { return ObsConstant::Torch; }
    void OnObsAwake() override;
    void OnObsDestroy() override { _sequence.Kill(); }
    void OnObsStopState() override { _sequence.Pause(); }
    void OnObsRecoverState() override { _sequence.Play(); }

    static void Reflect(Engine::Reflector<Torch>& r) {
        r.Base<ObsBase>();
        r.Field("_fireTf", &Torch::_fireTf);
        r.Field("_isDrag", &Torch::_isDrag);
    }

private:
    std::shared_ptr<TouchObsEvent> _touchEvent;
};

}  // namespace Torvane::Game
