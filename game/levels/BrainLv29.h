#pragma once
// Level 029: hold a finger on the cloud and it rains on the flower pot, once. 1.5 s later the pot
// shows its blue flower and 1.5 s after that its fruit, which turns the cat that touches it blue.
// The rain falls to world height 0, where the level sets the pot's soil; the waits run on
// playing time, so the pause menu holds them.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/nature/Cloud.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv29 : public BaseRescue {
public:
    static constexpr float kStepSeconds = 1.5f;
    static constexpr float kRainToY = 0;  // world units: where the drops end

    // The long press on the cloud (the gesture's own 0.8 s hold).
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv29* brain) : _brain(brain) {}
        void OnLongClickCallback() override;

    private:
        Engine::Ref<BrainLv29> _brain;
    };

    // --- Template settings ---
    Engine::Ref<Cloud> _cloud;
    Engine::Ref<Flowerpot> _flowerpot;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The cloud has been held long enough.
    void OnCloudHeld();

    static void Reflect(Engine::Reflector<BrainLv29>& r) {
        r.Base<BaseRescue>();
        r.Field("_cloud", &BrainLv29::_cloud);
        r.Field("_flowerpot", &BrainLv29::_flowerpot);
    }

private:
    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
