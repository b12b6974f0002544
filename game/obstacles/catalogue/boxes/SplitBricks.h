#pragma once
// A ledge that a swipe splits: rubbing a finger across the intact ledge (more than ten
// qualifying drag steps in one touch) swaps it for the split one, and whatever rested on it
// falls. The objects resting on it get a falling body at creation.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/boxes/SplitBricksCell.h"

namespace Torvane::Game {

class SplitBricks : public ObsBase {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(SplitBricks* owner) : _owner(owner) {}
        void OnSwipeCallback() override;
        Engine::Ref<SplitBricks> _owner;
    };

    // --- Template settings ---
    Engine::Ref<SplitBricksCell> _topSplitBricksCell, _bottomSplitBricksCell;
    std::vector<Engine::Ref<Engine::Node>> _targets;

    std::shared_ptr<TouchEvent> _touchEvent;
    static constexpr int kSwipeCount = 10;

    std::string GetObsTag() const override { return ObsConstant::SplitBricks; }
    void OnObsAwake() override;

    void AddRigidbody2D();
    void AddTouchObsEvent();
    void OnSwipeCallback();
    bool IsSplit() const { return _split; }

    static void Reflect(Engine::Reflector<SplitBricks>& r) {
        r.Base<ObsBase>();
        r.Field("_topSplitBricksCell", &SplitBricks::_topSplitBricksCell);
        r.Field("_bottomSplitBricksCell", &SplitBricks::_bottomSplitBricksCell);
        r.Field("_targets", &SplitBricks::_targets);
    }

private:
    bool _split = false;
};

}  // namespace Torvane::Game
