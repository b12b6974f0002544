#pragma once
// What a component implements to receive pointer events. A UI element and a world object (with a
// collider) receive them the same way: the event system finds, from the node under the pointer
// upwards, the first node with a component implementing the handler and calls every such
// component on it.
namespace Torvane::Engine {

struct PointerEventData;

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the node that would be dragged, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A receiver of multi-finger gestures (pinch, twist). A finger that goes down on no pointer
// handler of its own (empty space, scenery) joins the press of another finger held on a node
// whose joiner answers true, and so reaches that node with its down, drags and up. Two fingers
// that both land on nothing go to the joiner under their midpoint, if there is one.
class IPointerJoinHandler {
public:
    virtual ~IPointerJoinHandler() = default;
    // Whether a joining finger is welcome now (for example: while another finger is down on it).
    virtual bool AcceptsJoiningPointer() const = 0;
};

}  // namespace Torvane::Engine
