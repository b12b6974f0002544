#pragma once
// A ledge a switch makes appear (OPEN) and vanish (CLOSE): every sprite on it fades, taking
// `time` seconds for a full fade and less from part way, and a vanished ledge is switched off,
// with whatever it carries. A pause holds the fade; play goes on from where it stopped.
//
// Units: world units; the ledge is drawn from its origin to the right, `platformWidth` long.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

enum class FadePlatformColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };

class FadePlatform : public ObsBindBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by FadePlatformColor
    float platformWidth = 2.06f;
    std::vector<Engine::Ref<Engine::Node>> bindTargets;  // carried: they come and go with it
    FadePlatformColor _Color = FadePlatformColor::Red;
    float time = 0.38f;  // seconds for a full fade

    std::string GetObsTag() const override { return ObsConstant::FadePlatform; }
    void OnObsAwake() override;
    void OnObsDestroy() override { StopAnimation(); }
    void OnObsStopState() override { StopAnimation(); }
    void OnObsRecoverState() override { FixState(_state, true); }
    void OnBindStateChange(BindState state) override;

    void InitState();
    void BindTarget();
    void FixSprite();
    void FixState(BindState state, bool anim);
    void StopAnimation();

    static void Reflect(Engine::Reflector<FadePlatform>& r) {
        r.Base<ObsBindBase>();
        r.Field("_renderer", &FadePlatform::_renderer);
        r.Field("_sprites", &FadePlatform::_sprites);
        r.Field("platformWidth", &FadePlatform::platformWidth);
        r.Field("bindTargets", &FadePlatform::bindTargets);
        r.Field("_Color", &FadePlatform::_Color);
        r.Field("time", &FadePlatform::time);
    }

private:
    std::vector<Engine::SpriteRenderer*> Sprites() const;
};

}  // namespace Torvane::Game
