#pragma once
// Level 057, "Let It Roll": a boulder rests on a flat ledge. A flick downward on the ledge's area
// tips the ledge (its parent turns to -10 degrees in 0.3 s), and from then on the boulder is
// pushed along with a force of (1, 0) while the level runs: it rolls off the ledge's lower end.
//
// The push is given at each physics step, not each drawn frame, so it is the same at any frame
// rate (frames come faster than steps, and a force lasts one step).
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv57 : public BaseRescue {
public:
    static constexpr float kTiltDegrees = -10;
    static constexpr float kTiltSeconds = 0.3f;
    static constexpr Engine::Vec2 kPush{1, 0};

    // The downward flick on the area.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv57* brain) : _brain(brain) {}
        void OnDumpCallback() override;

    private:
        Engine::Ref<BrainLv57> _brain;
    };

    // --- Template settings ---
    Engine::Ref<Engine::Node> _wayParentTf;
    Engine::Ref<WarnArea> _warnArea;
    Engine::Ref<StoneCell> _stoneCell;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void FixedUpdate() override;
    // The flick: tips the path, once.
    void OnAreaFlicked();
    // Whether the boulder is being pushed now.
    bool IsPushing() const { return _isDone && IsPlaying(); }

    static void Reflect(Engine::Reflector<BrainLv57>& r) {
        r.Base<BaseRescue>();
        r.Field("_wayParentTf", &BrainLv57::_wayParentTf);
        r.Field("_warnArea", &BrainLv57::_warnArea);
        r.Field("_stoneCell", &BrainLv57::_stoneCell);
    }

private:
    bool _tilting = false;
};

}  // namespace Torvane::Game
