#pragma once
// A pulsing ring on a UI image: it shrinks from twice its size while it fades in (0.7 s), holds
// (0.2 s), fades out (0.4 s), rests (0.2 s) and starts again, for as long as its node is enabled.
// Each enabling starts the loop afresh; disabling kills it. Unscaled time, so it pulses over a
// paused level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"

namespace Torvane::Engine {
class UiImage;
}

namespace Torvane::Game {

class GuideAnimation : public Engine::Component {
public:
    static constexpr float kGrowSeconds = 0.7f;
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kRestSeconds = 0.2f;

    static void Reflect(Engine::Reflector<GuideAnimation>&) {}

    Engine::Sequence _sequence;
    Engine::Ref<Engine::UiImage> _image;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void ResetPose();
};

}  // namespace Torvane::Game
