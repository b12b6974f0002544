#pragma once
// Turns the frame's touches (the mouse is finger 0) into pointer events, in the pointer-events
// stage, before any Update: enter, exit, down, up, click, and potential / begin / drag / end drag,
// each with its pointer's id and positions. The UI is asked first (the topmost pointer target,
// honouring opacity groups and masks); when no UI element is under the pointer, the world picker
// names the world object under it (the collider found by the camera and physics), which then
// receives the same events through the same handler interfaces. A UI element that yields to the
// world (Graphic::yieldsToWorld) lets a world object with a handler under it take the pointer.
//
// The event flow per pointer: the press goes to the first node from the hit upwards with a down
// handler (or, lacking one, a click handler); the release sends up to that node and a click when
// the pointer is released over the same handler and no drag took the press over. The first node
// with a drag handler gets begin-drag once the pointer has moved `dragThreshold` pixels, then drag
// on every move, and end-drag at the release; when the drag handler is not the pressed node, the
// pressed node gets its up at the start of the drag and no click.
//
// A finger that lands on no handler may join another finger's multi-finger gesture
// (IPointerJoinHandler). Where world colliders overlap, the picker prefers one with a handler,
// then the smallest.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace Torvane::Engine {

class EventSystem : public EngineService {
public:
    static EventSystem* Install(Engine& engine);
    static EventSystem* Current();  // of the current engine; null when not installed

    // This frame's touches; Input::Touches() by default. Tests may feed their own.
    using TouchSource = std::function<std::vector<Touch>()>;
    void SetTouchSource(TouchSource source) { touches_ = std::move(source); }
    // The world object under a screen point (bottom-left pixels), or null. By default the main
    // camera's world point and Physics2D::OverlapPoint.
    using WorldPicker = std::function<Node*(Vec2 screen)>;
    void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }

    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;
    // Seconds between presses that still count toward a multiple click.
    float multiClickTime = 0.3f;

    // Handles one frame of touches (the pointer-events stage calls it).
    void Process();
    void ProcessTouches(const std::vector<Touch>& touches);

    // The state of a pointer that is down, or null.
    const PointerEventData* Pointer(int pointerId) const;
    bool IsPointerOverUi(int pointerId) const;
    // What the pointer would hit at a screen point: a UI element's node, else a world object
    // (also under a yielding element, when the object takes pointer events).
    Node* Hit(Vec2 screen, bool* overUi = nullptr) const;
    // Lets go of every pointer without clicks (a scene change, a hidden panel).
    void CancelAll();

    // The first node from `start` upwards with an active component implementing H, or null.
    template <class H>
    static Node* FindHandler(Node* start) {
        for (Node* n = start; n; n = n->Parent())
            if (HasHandler<H>(n)) return n;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(Node* n) {
        for (auto& c : n->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
        return false;
    }
    // Calls `f` on every active H of `node`; false when it has none.
    template <class H, class F>
    static bool Execute(Node* node, F&& f) {
        if (!node || node->IsDestroying()) return false;
        bool any = false;
        std::vector<H*> handlers;
        for (auto& c : node->Components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled() && !c->IsDestroying())
                handlers.push_back(h);
        for (H* h : handlers) {
            any = true;
            Guard::Run("pointer event", [&] { f(*h); });
        }
        return any;
    }

    // Whether a node, or a node above it, handles a press, a click or a drag.
    static bool HasPointerHandler(Node* n);

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<Node>> hovered;
        bool pressed = false;
    };
    Node* PickWorld(Vec2 screen) const;
    void Press(PointerState& p, Node* hit);
    void Release(PointerState& p, Node* hit);
    void Drag(PointerState& p);
    void UpdateEnter(PointerState& p, Node* hit);
    void ExitAll(PointerState& p);
    // Where a new finger's press goes: its own hit, or a gesture it joins (IPointerJoinHandler).
    Node* JoinTarget(int fingerId, Vec2 position, Node* hit);
    static bool AcceptsJoin(Node* n);

    TouchSource touches_;
    WorldPicker picker_;
    std::map<int, PointerState> pointers_;
    Ref<Node> lastClickNode_;
    double lastClickTime_ = -1e9;
};

}  // namespace Torvane::Engine
