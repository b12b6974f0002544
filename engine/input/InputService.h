#pragma once
// Builds the input state once a frame, in the InputState stage, from the events queued since the
// previous frame (by the platform backend, a replay or a test). Installing it starts from a clean
// state, and so does dropping it, so one run's keys never leak into the next.
#include "engine/core/Engine.h"

namespace Torvane::Engine {

class InputService : public EngineService {
public:
    // Sets the service on `engine` and hooks the InputState stage. Idempotent.
    static InputService* Install(Engine& engine);
    ~InputService() override;

private:
    InputService() = default;
};

}  // namespace Torvane::Engine
