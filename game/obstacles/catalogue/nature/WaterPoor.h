#pragma once
// A pool of water a switch drains. Its sprite and its box (a trigger) take `size`; the world y of
// the water's surface at creation is `poorMaxY`, the line a cat drowns under (the cat reads it).
// Switched OPEN, the pool sinks 0.01 units a frame until its local y reaches `_fallY`; it holds
// still while the level is stopped.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/player/ICatTargets.h"

namespace Torvane::Game {

class WaterPoor : public ObsBindBase, public ICatWater {
public:
    static constexpr float kDrainPerFrame = 0.01f;  // world units

    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Vec2 size{4, 1.5f};  // world units
    float _fallY = 0;            // local y at which draining stops

    // --- Runtime ---
    float poorMaxY = 0;  // world y of the surface at creation

    std::string GetObsTag() const override { return ObsConstant::WaterPoor; }
    void OnObsAwake() override { InitState(); }
    void OnObsUpdate() override;
    void OnBindStateChange(BindState state) override { _state = state; }

    void InitState();
    float GetPoorMaxY() const override { return poorMaxY; }

    static void Reflect(Engine::Reflector<WaterPoor>& r) {
        r.Base<ObsBindBase>();
        r.Field("_renderer", &WaterPoor::_renderer);
        r.Field("size", &WaterPoor::size);
        r.Field("_fallY", &WaterPoor::_fallY);
    }
};

}  // namespace Torvane::Game
