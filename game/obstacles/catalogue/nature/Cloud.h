#pragma once
// A rain cloud. ShowRaindrop copies its template raindrop 80 times across the cloud's width; each
// drop waits a moment (0 to 3 s) hidden, then shows and falls to a world height in 0.8 s, fading
// out over its last 0.5 s, and is freed once it has landed, so rain called again and again never
// piles up drops.
// The rain stops with the level and goes on where it was.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class Cloud : public ObsBase {
public:
    static constexpr int kDropCount = 80;
    static constexpr float kMaxDelay = 3.0f;  // seconds
    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kFadeDelay = 0.3f;  // after the fall begins
    static constexpr float kFadeSeconds = 0.5f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _raindrop;            // the template drop, an inactive child
    Engine::Ref<Engine::SpriteRenderer> _renderer;  // the cloud; its drawn width spans the rain
    std::string bc_rain;                            // optional: the sound of the shower

    std::string GetObsTag() const override { return ObsConstant::Cloud; }
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;

    // Rains down to world height `dstY`.
    void ShowRaindrop(float dstY);
    // Drops made and not yet landed.
    size_t FallingDrops() const;

    static void Reflect(Engine::Reflector<Cloud>& r) {
        r.Base<ObsBase>();
        r.Field("_raindrop", &Cloud::_raindrop);
        r.Field("_renderer", &Cloud::_renderer);
        r.Field("bc_rain", &Cloud::bc_rain);
    }

private:
    void Prune();
    std::vector<Engine::Sequence> _drops;
};

}  // namespace Torvane::Game
