#pragma once
// Level 044: the stone in the cave's mouth can be lifted with a finger, but only held: let go,
// and it springs back to where it lay in 0.3 s. While the finger holds it the stone's collider
// is a trigger (the cat walks through whatever the stone would block); released, it is solid on
// its way back, and a stone springing back onto the cat kills it.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv44 : public BaseRescue {
public:
    static constexpr float kReturnSeconds = 0.3f;

    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv44* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv44> _brain;
    };

    // --- Template settings ---
    Engine::Ref<StoneCell> _stone;

    // --- Runtime ---
    Engine::Vec3 _srcPos{};  // the stone's local position at creation

    void OnBaseAwake() override;
    // A finger took the stone (true) or let it go (false).
    void OnHold(bool held);
    bool IsHeld() const { return _held; }

    static void Reflect(Engine::Reflector<BrainLv44>& r) {
        r.Base<BaseRescue>();
        r.Field("_stone", &BrainLv44::_stone);
    }

private:
    bool _held = false;
};

}  // namespace Torvane::Game
