#pragma once
// Level 059: the sun stands over the moon in a daytime sky and guard dogs watch the road. The sun
// can be dragged; once the moon is no longer under it, the sun sets (it fades out and is gone)
// and every dog of `_guards` lies down to sleep, once.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/obstacles/catalogue/light/SunObs.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv59 : public BaseRescue {
public:
    static constexpr float kSetSeconds = 0.4f;  // the sun's fade as it sets

    // The drag on the sun: the gesture's own behaviour is all it needs.
    class TouchEvent : public TouchObsEvent {};

    // --- Template settings ---
    std::vector<Engine::Ref<Guard>> _guards;
    Engine::Ref<SunObs> _sunObs;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void OnSunContact(ObsBase* obs, bool isEnter);

    static void Reflect(Engine::Reflector<BrainLv59>& r) {
        r.Base<BaseRescue>();
        r.Field("_guards", &BrainLv59::_guards);
        r.Field("_sunObs", &BrainLv59::_sunObs);
    }
};

}  // namespace Torvane::Game
