#pragma once
// Level 5, "Small Enough": a big key lies across the gap of a shelf high above the ground, out of
// the cat's reach. A pinch on the key scales it (its body with it, within `_minScale` ..
// `_maxScale`); once it is narrower than the gap it drops through, and the cat takes it below.
// The rest is the key's own behaviour: taking it opens the key door.
#include "engine/core/Object.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv5 : public BaseRescue {
public:
    Engine::Ref<Engine::Node> _keyObs;  // the key's node, which the pinch scales
    float _minScale = 0.35f;
    float _maxScale = 1.2f;

    void OnBaseAwake() override;

    static void Reflect(Engine::Reflector<BrainLv5>& r) {
        r.Base<BaseRescue>();
        r.Field("_keyObs", &BrainLv5::_keyObs);
        r.Field("_minScale", &BrainLv5::_minScale);
        r.Field("_maxScale", &BrainLv5::_maxScale);
    }
};

}  // namespace Torvane::Game
