#pragma once
// Level 021: hold the food can in the brazier's fire for three seconds and it becomes a drilling
// can. The can coming into the fire starts a 3 s wait of play time; taking it out cancels it.
// After the wait, if the can is in play, once, it turns into a drilling can.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/nature/Brazier.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv21 : public BaseRescue {
public:
    static constexpr float kHeatSeconds = 3;

    // --- Template settings ---
    Engine::Ref<Brazier> _brazier;
    Engine::Ref<Tin> _tin;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void OnBrazierContact(ObsBase* other, bool isEnter);

    static void Reflect(Engine::Reflector<BrainLv21>& r) {
        r.Base<BaseRescue>();
        r.Field("_brazier", &BrainLv21::_brazier);
        r.Field("_tin", &BrainLv21::_tin);
    }

private:
    void OnHeated();
    RoutineId _heating = 0;
};

}  // namespace Torvane::Game
