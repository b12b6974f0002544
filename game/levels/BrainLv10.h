#pragma once
// Level 010, "Steady Finger": a row of hanging spikes drops onto whoever steps under it, again
// and again. While a finger is held on the row itself (a spike, not the empty corridor under
// it), the row stops sensing, so the cat walks under it unharmed; lifting the finger with the cat
// still underneath brings the spikes down on it.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class SpikesGroup;

class BrainLv10 : public BaseRescue {
public:
    Engine::Ref<SpikesGroup> _spikesGroup;

    // The press-and-hold handler on the spike row.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv10* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv10> _brain;
    };

    void OnBaseAwake() override;
    // A finger went down on the row (true) or the last one left it (false).
    void OnHold(bool down);
    bool IsHeld() const { return _held; }

    static void Reflect(Engine::Reflector<BrainLv10>& r) {
        r.Base<BaseRescue>();
        r.Field("_spikesGroup", &BrainLv10::_spikesGroup);
    }

private:
    bool _held = false;
};

}  // namespace Torvane::Game
