#pragma once
// Level 024: pinch the sun bigger. The sun answers a pinch between scale 1 and 2; the first time
// it grows past 1.6, the flower pot blooms red 1.5 s later and shows its red fruit 1.5 s after
// that. Pinching again changes nothing more.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/light/SunObs.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv24 : public BaseRescue {
public:
    static constexpr float kMinScale = 1, kMaxScale = 2;
    static constexpr float kBloomScale = 1.6f;  // the sun must grow beyond this
    static constexpr float kStepSeconds = 1.5f;

    // The pinch on the sun: every new scale goes to the script.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv24* brain) : _brain(brain) {}
        void OnZoomCallback(bool isInit, Engine::Vec3 dstScale) override;

    private:
        Engine::Ref<BrainLv24> _brain;
    };

    // --- Template settings ---
    Engine::Ref<SunObs> _sunObs;
    Engine::Ref<Flowerpot> _flowerpot;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The sun's scale after a pinch step.
    void OnSunZoom(float scale);

    static void Reflect(Engine::Reflector<BrainLv24>& r) {
        r.Base<BaseRescue>();
        r.Field("_sunObs", &BrainLv24::_sunObs);
        r.Field("_flowerpot", &BrainLv24::_flowerpot);
    }

private:
    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
