#pragma once
// Level 007, "Loaded": the door's key sits in the cannon's barrel, out of sight. A swipe across
// the cannon fires it: the key shoots out to the top of its flight (world) in 0.4 s while the
// cannon flashes and smokes, drops to the landing height in 1 s, and only then may a cat take it.
// Both points are settings of the level, so the key comes to rest on the level's own floor.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/CannonObs.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv7 : public BaseRescue {
public:
    static constexpr float kShotSeconds = 0.4f;
    static constexpr float kFallSeconds = 1;

    // The swipe across the cannon.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv7* brain) : _brain(brain) {}
        void OnSwipeCallback() override;

    private:
        Engine::Ref<BrainLv7> _brain;
    };

    // --- Template settings ---
    Engine::Ref<CannonObs> _cannonObs;
    Engine::Ref<KeyObs> _keyObs;
    // The shot, world units: out of the barrel to the top of the flight, then straight down.
    Engine::Vec2 _shotTop{2.87f, -1.19f};
    float _landY = -3.23f;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The swipe: once, fire the key.
    void OnCannonSwiped();
    // The key is down: it may be taken, also by a cat it fell on.
    static void OnKeyLanded(KeyObs& key);

    static void Reflect(Engine::Reflector<BrainLv7>& r) {
        r.Base<BaseRescue>();
        r.Field("_cannonObs", &BrainLv7::_cannonObs);
        r.Field("_keyObs", &BrainLv7::_keyObs);
        r.Field("_shotTop", &BrainLv7::_shotTop);
        r.Field("_landY", &BrainLv7::_landY);
    }
};

}  // namespace Torvane::Game
