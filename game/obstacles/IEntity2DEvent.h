#pragma once
// What a touch receiver (Entity2D) tells its handler. Positions in `eventData` are screen pixels
// (bottom-left origin); `dst` is a world point, `dstScale` a pinch factor, `euler` degrees.
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace Torvane::Game {

class IEntity2DEvent {
public:
    virtual ~IEntity2DEvent() = default;
    // A finger went down on the node; `pointerCount` fingers are down now, this one included.
    virtual void OnPointerDown(const Engine::PointerEventData& eventData, int pointerCount) = 0;
    // A finger left; `pointerCount` fingers remain.
    virtual void OnPointerUp(const Engine::PointerEventData& eventData, int pointerCount) = 0;
    // One finger asks the node to follow it to world point `dst` (the press offset included).
    virtual void OnDrag(const Engine::PointerEventData& eventData, Engine::Vec3 dst) = 0;
    // Two fingers: their distance now over the pinch's reference distance.
    virtual void OnZoom(float dstScale) = 0;
    // Two fingers twisted: the Euler angles of this step's turn about the view axis.
    virtual void OnRotate(Engine::Vec3 euler) = 0;
};

}  // namespace Torvane::Game
