#pragma once
// Level 046: the key is caught up in the cloud over a potted sprout. A swipe across the plant
// (more than five qualifying steps of one finger, as the swipe gesture counts them) makes it grow
// up into the cloud, once; when it has grown, the key is knocked up out of the cloud to the top
// of its flight in 0.5 s and drops to the grass in 0.8 s, both at an even pace. Both points are
// settings of the level (local to the key's parent), so the key comes to rest on the level's own
// floor and stays on screen.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/obstacles/catalogue/nature/Cloud.h"
#include "game/obstacles/catalogue/nature/PottedObs.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv46 : public BaseRescue {
public:
    static constexpr int kSwipeCount = 5;  // qualifying steps a swipe must go past
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kFallSeconds = 0.8f;

    // The swipe across the plant.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv46* brain) : _brain(brain) {}
        void OnSwipeCallback() override;

    private:
        Engine::Ref<BrainLv46> _brain;
    };

    // --- Template settings ---
    Engine::Ref<Cloud> _cloud;  // the cloud the key is caught in: scenery, no rule of its own
    Engine::Ref<PottedObs> _pottedObs;
    Engine::Ref<KeyObs> _keyObs;
    // The key's flight, local to its parent: up to the top, then down to where it lies.
    Engine::Vec2 _riseTo{-0.57f, 5.09f};
    Engine::Vec2 _landAt{1.23f, -3.35f};

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The swipe: once, the plant grows.
    void OnPlantSwiped();
    // The plant has grown: the key is thrown out of the cloud and falls to the grass.
    void OnPlantGrown();

    static void Reflect(Engine::Reflector<BrainLv46>& r) {
        r.Base<BaseRescue>();
        r.Field("_cloud", &BrainLv46::_cloud);
        r.Field("_pottedObs", &BrainLv46::_pottedObs);
        r.Field("_keyObs", &BrainLv46::_keyObs);
        r.Field("_riseTo", &BrainLv46::_riseTo);
        r.Field("_landAt", &BrainLv46::_landAt);
    }
};

}  // namespace Torvane::Game
