#pragma once
// The large block: a shuttle the size of `platformSize`, centred on its node, that sounds as it
// starts moving. Its ends are plain offsets from its position; it carries `bindTargets` only when
// it shuttles.
#include <string>

#include "engine/core/Object.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/platforms/ShuttlePlatform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

class LargePlatform : public ShuttlePlatform {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_move;
    Engine::Vec2 platformSize{4.71f, 3.81f};
    float delay = 0;

    std::string GetObsTag() const override { return ObsConstant::LargePlatform; }
    void OnObsAwake() override;
    float EndDelay() const override { return delay; }
    void FixMoveState(BindState state) override;
    void StopMoveAnimation() override;

    void InitState();
    void BindTarget();

    static void Reflect(Engine::Reflector<LargePlatform>& r) {
        r.Base<ShuttlePlatform>();
        r.Field("_renderer", &LargePlatform::_renderer);
        r.Field("_audioSource", &LargePlatform::_audioSource);
        r.Field("bc_move", &LargePlatform::bc_move);
        r.Field("platformSize", &LargePlatform::platformSize);
        r.Field("delay", &LargePlatform::delay);
    }

protected:
    bool TurnAt(Engine::Vec2 local) override;
};

}  // namespace Torvane::Game
