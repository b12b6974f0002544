#pragma once
// Level 027, "Bring It Down": the track platform that would carry the cat over the spikes runs too
// high to reach. A finger drags the whole track, rail and cell, but only straight up and down:
// its middle stays on world x 1.2, between y -1 and 0.9.
//
// The cell's box keeps its place on the cell's art (the art runs from the cell's origin to its
// far end, and the track lays the box over it), so it is not moved here.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/platforms/TrackPlatform.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv27 : public BaseRescue {
public:
    // The drag's box, world units: a vertical slot.
    static constexpr Engine::Vec2 kSlotBottom{1.2f, -1};
    static constexpr Engine::Vec2 kSlotTop{1.2f, 0.9f};

    // --- Template settings ---
    Engine::Ref<TrackPlatform> _trackPlatform;

    void OnBaseAwake() override;

    static void Reflect(Engine::Reflector<BrainLv27>& r) {
        r.Base<BaseRescue>();
        r.Field("_trackPlatform", &BrainLv27::_trackPlatform);
    }
};

}  // namespace Torvane::Game
