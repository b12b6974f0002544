#pragma once
// Level 019, "What Goes Up": a wooden box stands against a brick wall that no cat can climb. A
// flick upward on the box sends it flying off the top of the screen (its body static, 1 s up to
// local y 10), and it comes back down (1 s, linear) to local y 0.68; there it is gone and a food
// can stands in its place.
//
// While it flies the box lets everything through: it leaves and comes back on a tween, and a
// solid body moved that way would shove a cat standing on it, or under it, through the scenery.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/boxes/WoodenBox.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv19 : public BaseRescue {
public:
    static constexpr float kFlyY = 10;       // local y at the top of the flight: far off screen
    static constexpr float kLandY = 0.68f;   // local y where it comes back to
    static constexpr float kLegSeconds = 1;  // each way

    // The upward flick on the box.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv19* brain) : _brain(brain) {}
        void OnDumpCallback() override;

    private:
        Engine::Ref<BrainLv19> _brain;
    };

    // --- Template settings ---
    Engine::Ref<WoodenBox> _woodenBox;
    Engine::Ref<Tin> _tin;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The flick: once, the box flies off and comes back as the can.
    void OnBoxFlicked();

    static void Reflect(Engine::Reflector<BrainLv19>& r) {
        r.Base<BaseRescue>();
        r.Field("_woodenBox", &BrainLv19::_woodenBox);
        r.Field("_tin", &BrainLv19::_tin);
    }

private:
    void OnBoxLanded();
};

}  // namespace Torvane::Game
