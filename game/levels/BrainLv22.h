#pragma once
// Level 022, "Cellar Door": the door on the meadow stays locked; the way out lies in a cellar
// under the ground, below the screen. A cat that drops into the hole enters the bottom area, and
// the whole level rises 3 units in 0.38 s, once, bringing the cellar into view.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv22 : public BaseRescue {
public:
    static constexpr float kRiseY = 3;
    static constexpr float kRiseSeconds = 0.38f;

    // --- Template settings ---
    Engine::Ref<WarnArea> _bottomArea;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    void OnBottomAreaBump(Engine::Node* other, bool isEnter);

    static void Reflect(Engine::Reflector<BrainLv22>& r) {
        r.Base<BaseRescue>();
        r.Field("_bottomArea", &BrainLv22::_bottomArea);
    }
};

}  // namespace Torvane::Game
