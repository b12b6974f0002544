#pragma once
// Level 037, "Buried Treasure": the door's key lies in the ground under the cat's feet. It can be
// dragged, straight up and down only, along x = -1.88 from y -4.64 to 4.64 (world); a hint hand
// shows the way (from B up to A, again and again) until a finger lands on the key.
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv37 : public BaseRescue {
public:
    // The drag's box, world units: a vertical rail.
    static constexpr Engine::Vec2 kRailBottom{-1.88f, -4.64f};
    static constexpr Engine::Vec2 kRailTop{-1.88f, 4.64f};
    // The hint hand's loop, local to its parent: from B up to A.
    static constexpr Engine::Vec2 kHandA{-0.78f, -1.06f};
    static constexpr Engine::Vec2 kHandB{-0.78f, -4.73f};

    // The drag on the key; its finger down puts the hint away.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv37* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;

    private:
        Engine::Ref<BrainLv37> _brain;
    };

    // --- Template settings ---
    Engine::Ref<KeyObs> _keyObs;
    Engine::Ref<Engine::Node> _handTf;

    // --- Runtime ---
    Engine::Sequence _sequence;

    void OnBaseAwake() override;
    void OnBaseDestroy() override;
    // A finger went down on the key.
    void OnKeyTouched();

    static void Reflect(Engine::Reflector<BrainLv37>& r) {
        r.Base<BaseRescue>();
        r.Field("_keyObs", &BrainLv37::_keyObs);
        r.Field("_handTf", &BrainLv37::_handTf);
    }
};

}  // namespace Torvane::Game
