#include "engine/input/InputService.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Torvane::Engine {

InputService* InputService::Install(Engine& engine) {
    if (auto* existing = engine.Service<InputService>()) return existing;
    Input::Reset();
    auto* service = engine.SetService(std::unique_ptr<InputService>(new InputService()));
    // Unscaled: pausing the game (time scale 0) must not freeze the axes or the shake.
    engine.AddStageHook(Stage::InputState, [] { Input::BeginFrame(Time::UnscaledDeltaTime()); });
    return service;
}

InputService::~InputService() {
    // The engine is being torn down with its hooks; only the static state needs clearing.
    Input::Reset();
}

}  // namespace Torvane::Engine
