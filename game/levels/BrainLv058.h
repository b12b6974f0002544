#pragma once
// The wall that gives way to a cat that turns back: pushing on the brick wall gets the cat
// nowhere, but once a cat has touched it and walks off, the wall crumbles and is gone.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/boxes/BrickWall.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv058 : public BaseRescue {
public:
    static constexpr float kCrumbleSeconds = 0.45f;  // the breaking animation before it is gone

    // --- Template settings ---
    Engine::Ref<BrickWall> _brickWall;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void OnWallContact(ObsBase* obs, bool isEnter);

    static void Reflect(Engine::Reflector<BrainLv058>& r) {
        r.Base<BaseRescue>();
        r.Field("_brickWall", &BrainLv058::_brickWall);
    }
};

}  // namespace Torvane::Game
