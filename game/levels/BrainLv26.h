#pragma once
// Level 026: drag the watering can over the plant. Let go while it is over the sensing area and,
// once, it can no longer be dragged: it flies to (2.77, -0.64) and tips forward 60 degrees in
// 0.3 s, pours for 1 s, and is gone; the food can in the bed has become a muscle can.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/nature/WateringCan.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv26 : public BaseRescue {
public:
    static constexpr Engine::Vec2 kPourAt{2.77f, -0.64f};  // local to the can's parent
    static constexpr float kPourAngle = -60;               // degrees
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kPourSeconds = 1;

    // The drag on the watering can; the lift decides.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv26* brain) : _brain(brain) {}
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv26> _brain;
    };

    // --- Template settings ---
    Engine::Ref<WarnArea> _warnArea;
    Engine::Ref<Tin> _tin;
    Engine::Ref<WateringCan> _wateringCan;

    // --- Runtime ---
    bool _isDone = false;
    bool _isEnter = false;

    void OnBaseAwake() override;
    void OnPointerUpCallback();

    static void Reflect(Engine::Reflector<BrainLv26>& r) {
        r.Base<BaseRescue>();
        r.Field("_warnArea", &BrainLv26::_warnArea);
        r.Field("_tin", &BrainLv26::_tin);
        r.Field("_wateringCan", &BrainLv26::_wateringCan);
    }

private:
    void Pour();
    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
