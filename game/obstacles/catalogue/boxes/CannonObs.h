#pragma once
// A cannon the level's script fires: a puff, a flash and a burst of fireworks.
#include <string>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Game {

class CannonObs : public ObsBase {
public:
    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;  // template
    std::string bc_fire;                                        // optional: the shot

    std::string GetObsTag() const override { return ObsConstant::Cannon; }
    void ShowFireworks();

    static void Reflect(Engine::Reflector<CannonObs>& r) {
        r.Base<ObsBase>();
        r.Field("_skeletonAnimation", &CannonObs::_skeletonAnimation);
        r.Field("bc_fire", &CannonObs::bc_fire);
    }
};

}  // namespace Torvane::Game
