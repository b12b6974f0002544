#include "game/obstacles/PinchScale.h"

#include <memory>

#include "engine/core/Node.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

void PinchScale::Awake() {
    auto touch = std::make_shared<TouchObsEvent>();
    touch->_touchType = TouchType::Zoom;
    touch->_isZoomLimit = true;
    touch->_minScale = _minScale;
    touch->_maxScale = _maxScale;
    // The template's scale is where the pinch starts.
    touch->_initScale = GetNode()->LocalScale().x;
    touch->OnAwake(GetNode());
}

}  // namespace Torvane::Game
