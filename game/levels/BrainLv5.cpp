/*
 * Attaches a pinch handler to the key, with its scale limits taken from the level's settings.
 */
#include "game/levels/BrainLv5.h"

#include <memory>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

void BrainLv5::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    Engine::Node* key = _keyObs.Get();
    if (!key) {
        Util::LogUtil::LogError("BrainLv5", "no key to pinch");
        return;
    }
    auto touch = std::make_shared<TouchObsEvent>();
    touch->_touchType = TouchType::Zoom;
    touch->_isZoomLimit = true;
    touch->_minScale = _minScale;
    touch->_maxScale = _maxScale;
    // The pinch starts from the key's template scale, read from x alone.
    touch->_initScale = key->LocalScale().x;
    touch->OnAwake(key);
}

}  // namespace Torvane::Game
