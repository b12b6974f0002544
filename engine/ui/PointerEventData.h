#pragma once
// One pointer (a finger; the mouse is finger 0) as the event system tracks it between its press
// and its release. Screen positions are pixels with the origin at the bottom-left, as Input
// gives them.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Torvane::Engine {

class Node;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                  // now
    Vec2 delta;                     // since the previous frame
    Vec2 pressPosition;             // where it went down
    float pressTime = 0;            // unscaled seconds since start, at the press
    int clickCount = 0;             // quick clicks in a row on the same target
    bool eligibleForClick = false;  // still a click if released now (no drag took it over)
    bool dragging = false;
    bool useDragThreshold = true;  // a handler may clear it in OnInitializePotentialDrag
    bool overUi = false;           // the current hit is a UI element (else a world object or none)

    Ref<Node> pointerEnter;  // the hit node now (UI or world)
    Ref<Node> pointerPress;  // the node that took the press (has a down or click handler)
    Ref<Node> rawPointerPress;
    Ref<Node> pointerDrag;  // the node with the drag handler for this press
    Ref<Node> pressHit;     // the node that was hit at the press

    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

}  // namespace Torvane::Engine
