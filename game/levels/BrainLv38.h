#pragma once
// Level 038, "Lift Me Up": the cat can be picked up. While a finger holds it, its body is carried
// (kinematic, its solid collider a trigger, so it passes over and through whatever is in the
// way); let go, and it is solid and falls again.
#include <memory>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/play/BaseRescue.h"
#include "game/player/Cat.h"

namespace Torvane::Game {

class BrainLv38 : public BaseRescue {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv38* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv38> _brain;
    };

    // --- Template settings ---
    Engine::Ref<Cat> _cat;

    // --- Runtime ---
    Engine::Ref<Engine::Collider2D> _collider2D;  // the cat's last solid collider

    void OnBaseAwake() override;
    // A finger picked the cat up (true) or let it go (false).
    void OnCarry(bool carried);
    bool IsCarried() const { return _carried; }

    static void Reflect(Engine::Reflector<BrainLv38>& r) {
        r.Base<BaseRescue>();
        r.Field("_cat", &BrainLv38::_cat);
    }

private:
    bool _carried = false;
};

}  // namespace Torvane::Game
