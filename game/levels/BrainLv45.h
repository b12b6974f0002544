#pragma once
// Level 045: plug in the fan and its wind blows the key to the cat. The fan starting moves the
// key to local x 4.03 in 0.4 s, then to (6.93, -1.06) in 0.4 s, both at an even pace.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/obstacles/catalogue/nature/FanObs.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv45 : public BaseRescue {
public:
    static constexpr float kBlownX = 4.03f;
    static constexpr Engine::Vec2 kLandAt{6.93f, -1.06f};
    static constexpr float kLegSeconds = 0.4f;

    // --- Template settings ---
    Engine::Ref<FanObs> _fanObs;
    Engine::Ref<KeyObs> _keyObs;

    void OnBaseAwake() override;
    void OnFanStateChange(bool open);

    static void Reflect(Engine::Reflector<BrainLv45>& r) {
        r.Base<BaseRescue>();
        r.Field("_fanObs", &BrainLv45::_fanObs);
        r.Field("_keyObs", &BrainLv45::_keyObs);
    }
};

}  // namespace Torvane::Game
