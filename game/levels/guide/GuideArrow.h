#pragma once
// A bobbing arrow: from where it stands at creation, its local y dips by `_distance` and comes
// back, `_halfSeconds` each way, forever, on unscaled time so it keeps pointing while the game
// is paused. The loop dies with the node.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"

namespace Torvane::Game {

class GuideArrow : public Engine::Component {
public:
    // --- Template settings ---
    float _distance = 0.3f;     // local units: world units in a level, canvas units in the UI
    float _halfSeconds = 0.3f;  // seconds down, and again back up

    static void Reflect(Engine::Reflector<GuideArrow>& r) {
        r.Field("_distance", &GuideArrow::_distance);
        r.Field("_halfSeconds", &GuideArrow::_halfSeconds);
    }

    Engine::Sequence _sequence;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Torvane::Game
