/*
 * Starts the flames' flip-book and, for a torch that can be dragged, puts a drag handler on its
 * own node.
 */
#include "game/obstacles/catalogue/nature/Torch.h"

#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

void Torch::OnObsAwake() {
    if (_isDrag) {
        _touchEvent = std::make_shared<TouchObsEvent>();
        _touchEvent->_touchType = TouchType::Drag;
        _touchEvent->OnAwake(GetNode());
    }
    _sequence = Util::AnimationUtil::PlayFrameAnimation(_fireTf.Get(), kFrameSeconds);
}

}  // namespace Torvane::Game
