#pragma once
// A potted plant that grows: OnGrow stretches the plant's sprite from its height now to
// `_dstHeight` world units in 1.5 s, then calls back. The sprite stands on its pivot, so the plant
// grows upward. The growth stops with the level and goes on where it was.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class PottedObs : public ObsBase {
public:
    static constexpr float kGrowSeconds = 1.5f;

    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float _dstHeight = 2.07f;  // world units
    std::string bc_grow;       // optional: the rustle of the growth

    std::string GetObsTag() const override { return ObsConstant::PottedObs; }
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;

    void OnGrow(std::function<void()> callback);
    bool IsGrowing() const { return _grow.IsPlaying(); }
    float Height() const;

    static void Reflect(Engine::Reflector<PottedObs>& r) {
        r.Base<ObsBase>();
        r.Field("_spriteRenderer", &PottedObs::_spriteRenderer);
        r.Field("_dstHeight", &PottedObs::_dstHeight);
        r.Field("bc_grow", &PottedObs::bc_grow);
    }

private:
    Engine::Tween _grow;
};

}  // namespace Torvane::Game
