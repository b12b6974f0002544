#pragma once
// Level 013, "Look Closer": the switch-character button is hidden; a pinch that zooms the whole
// scene beyond 1.1 brings it out, for good. The Tab key (and a controller's shoulder), which
// stand in for the button on a desktop, switch only once the button is there.
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv13 : public BaseRescue {
public:
    static constexpr float kShowScale = 1.1f;

    void OnBaseAwake() override;
    void OnBaseUpdate() override;
    void OnZoomScaleChange(float dstScale) override;
    bool IsSwitchShown() const { return _isShowSwitch; }

    static void Reflect(Engine::Reflector<BrainLv13>& r) { r.Base<BaseRescue>(); }

private:
    bool _isShowSwitch = false;
};

}  // namespace Torvane::Game
