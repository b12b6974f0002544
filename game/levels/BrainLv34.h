#pragma once
// Level 034: a stone far too heavy for the cat blocks the road, but a finger can lift it. While
// the finger holds it the stone is carried (kinematic, its collider a trigger, so it passes
// through whatever is in the way); let go, it is solid and falls again where it was put. A hint
// hand shows the way, from B up to A, again and again, until a finger lands on the stone.
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv34 : public BaseRescue {
public:
    // The hint hand's loop, local to its parent: from B up to A.
    static constexpr Engine::Vec2 kHandA{-6.73f, 1.56f};
    static constexpr Engine::Vec2 kHandB{-0.24f, -3.2f};

    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv34* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv34> _brain;
    };

    // --- Template settings ---
    Engine::Ref<StoneCell> _stone;
    Engine::Ref<Engine::Node> _handTf;

    // --- Runtime ---
    Engine::Sequence _sequence;

    void OnBaseAwake() override;
    void OnBaseDestroy() override;
    // A finger picked the stone up (true) or let it go (false).
    void OnCarry(bool carried);
    bool IsCarried() const { return _carried; }

    static void Reflect(Engine::Reflector<BrainLv34>& r) {
        r.Base<BaseRescue>();
        r.Field("_stone", &BrainLv34::_stone);
        r.Field("_handTf", &BrainLv34::_handTf);
    }

private:
    bool _carried = false;
};

}  // namespace Torvane::Game
