/*
 * Puts a plain drag gesture on the track platform, its limits set before OnAwake. Both corners
 * share x 1.2, so the limit box has no width and only y can change.
 */
#include "game/levels/BrainLv27.h"

#include "bridge/LogUtil.h"

namespace Torvane::Game {

void BrainLv27::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    TrackPlatform* track = _trackPlatform.Get();
    if (!track) {
        Util::LogUtil::LogError("BrainLv27", "no track platform to drag");
        return;
    }
    auto touch = std::make_shared<TouchObsEvent>();
    touch->_touchType = TouchType::Drag;
    touch->_isDragLimit = true;
    touch->_leftBottom = kSlotBottom;
    touch->_rightTop = kSlotTop;
    touch->OnAwake(track->GetNode());
}

}  // namespace Torvane::Game
