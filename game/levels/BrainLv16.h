#pragma once
// Level 016: a platform creeps left until it reaches its end, and every accepted interaction of
// its button turns its way down on or off; so it goes down only after an odd number of them. It
// moves a fixed step every frame (x by 0.01 down to -9.05, y by 0.05 down to -4.04, local units)
// and only while the level runs.
#include "engine/core/Object.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class ButtonSwitch;

class BrainLv16 : public BaseRescue {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _movePlatformTf;
    Engine::Ref<ButtonSwitch> _buttonSwitch;
    bool _isRunLeft = true;
    bool _isRunBottom = false;

    static constexpr float kStepX = 0.01f, kEndX = -9.05f;  // local units a frame, local end
    static constexpr float kStepY = 0.05f, kEndY = -4.04f;

    void OnBaseAwake() override;
    void OnBaseUpdate() override;

    static void Reflect(Engine::Reflector<BrainLv16>& r) {
        r.Base<BaseRescue>();
        r.Field("_movePlatformTf", &BrainLv16::_movePlatformTf);
        r.Field("_buttonSwitch", &BrainLv16::_buttonSwitch);
        r.Field("_isRunLeft", &BrainLv16::_isRunLeft);
        r.Field("_isRunBottom", &BrainLv16::_isRunBottom);
    }
};

}  // namespace Torvane::Game
