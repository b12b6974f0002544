#pragma once
// The long road: while the player steers, the play field's floor-style decoration drifts the
// other way, 0.015 world units a frame, as if the view travelled with the cat; past either edge
// of the visible field it comes back in at the other.
//
// The edge is the game camera's visible half-width in world units, so the wrap falls on the
// screen's edge at any window size and aspect.
#include "engine/core/Object.h"
#include "game/player/KeyboardInput.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv60 : public BaseRescue {
public:
    static constexpr float kStep = 0.015f;  // world units per frame

    // --- Runtime ---
    Engine::Ref<KeyboardInput> _keyboardInput;  // the control panel's, taken at the first frame

    void OnBaseStart() override;
    void OnBaseUpdate() override;
    // Moves the decoration one frame's step against `x` and wraps it at `halfWidth`.
    static float NextX(float adornX, float x, float halfWidth);
    // Half the visible width of the game camera, world units (0 without one).
    float VisibleHalfWidth() const;

    static void Reflect(Engine::Reflector<BrainLv60>& r) { r.Base<BaseRescue>(); }
};

}  // namespace Torvane::Game
