#pragma once
// Level 017: water forced out of the pipe knocks the plank flat. When the pipe's listener hears
// the water forced out, once, the plank moves to local y -2.5 in 0.3 s, then turns back to lie
// level (rotation 0) in 0.3 s.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/nature/WaterPipe.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv17 : public BaseRescue {
public:
    static constexpr float kFallenY = -2.5f;
    static constexpr float kStepSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<WaterPipe> _waterPipe;
    Engine::Ref<Engine::Node> _splitWooden;  // the plank

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void OnWaterPipeOutThing();

    static void Reflect(Engine::Reflector<BrainLv17>& r) {
        r.Base<BaseRescue>();
        r.Field("_waterPipe", &BrainLv17::_waterPipe);
        r.Field("_splitWooden", &BrainLv17::_splitWooden);
    }
};

}  // namespace Torvane::Game
