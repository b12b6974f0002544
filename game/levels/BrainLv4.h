#pragma once
// Level 4, "Small Enough": a big key lies across the gap of a shelf high above the ground, out of
// the cat's reach. A pinch on the key scales it (its body with it, within `_minScale` ..
// `_maxScale`); once it is narrower than the gap it drops through, and the cat takes it below.
// The rest is the key's own behaviour: taking it opens the key door.
#include "engine/core/Object.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv4 : public BaseRescue {
public:
    Engine::Ref<Engine::Node> _keyObs;  // the key's node, which the pinch scales
    float _minScale = 0.35f;
    float _maxScale = 1.2f;

    void OnBaseAwake() override;

    static void Reflect(Engine::Reflector<BrainLv4>& r) {
        r.Base<BaseRescue>();
        r.Field("_keyObs", &BrainLv4::_keyObs);
        r.Field("_minScale", &BrainLv4::_minScale);
        r.Field("_maxScale", &BrainLv4::_maxScale);
    }
};

}  // namespace Torvane::Game
