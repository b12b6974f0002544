/*
 * Tracks each finger from press to release and calls the pointer handlers of the nodes under it.
 * Process fetches the frame's touches, and ProcessTouches finds a hit for each, UI before world,
 * then runs Press, UpdateEnter, Drag or Release on that finger's entry in pointers_. An entry
 * lasts only while its finger is held, and its node references tell the later steps who is owed an
 * up, an end-drag or an exit. Handlers run through Execute, which passes over inactive components
 * and nodes being destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiService.h"

namespace Torvane::Engine {

EventSystem* EventSystem::Install(Engine& engine) {
    EventSystem* es = engine.SetService(std::make_unique<EventSystem>());
    es->SetTouchSource([] { return Input::Touches(); });
    // World objects under the pointer: the main camera's view of the point, then the collider
    // physics finds there (triggers included, as a touch area is often a trigger).
    // Where colliders overlap, one that leads to a pointer handler beats scenery, and of those
    // the smallest wins: a door inside a large touch area of a character stays tappable.
    es->SetWorldPicker([](Vec2 screen) -> Node* {
        Camera* cam = Camera::Main();
        if (!cam || !cam->ContainsScreenPoint(screen)) return nullptr;
        Node* best = nullptr;
        bool bestHandled = false;
        float bestArea = 0;
        for (Collider2D* c : Physics2D::OverlapPointAll(cam->ScreenToWorldPoint(screen))) {
            Node* n = c->GetNode();
            // The handler may sit on a parent of the collider's node, since the search goes
            // upwards.
            bool handled = HasPointerHandler(n);
            Vec2 size = c->Bounds().size;
            float area = size.x * size.y;
            // With a handled character of area 12, a handled door of area 2 and an unhandled crate
            // of area 1, the door wins. On equal terms the first one found stays.
            if (!best || (handled && !bestHandled) || (handled == bestHandled && area < bestArea)) {
                best = n;
                bestHandled = handled;
                bestArea = area;
            }
        }
        return best;
    });
    // The hook keeps a plain pointer, so the service has to outlive it.
    engine.AddStageHook(Stage::PointerEvents, [es] { es->Process(); });
    return es;
}

EventSystem* EventSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<EventSystem>() : nullptr;
}

// The result points into pointers_, so it must not be kept past the finger's release, which erases
// the entry.
const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverUi(int id) const {
    const PointerEventData* p = Pointer(id);
    return p && p->overUi;
}

Node* EventSystem::PickWorld(Vec2 screen) const {
    Node* n = nullptr;
    if (picker_) Guard::Run("world picker", [&] { n = picker_(screen); });
    return n;
}

Node* EventSystem::Hit(Vec2 screen, bool* overUi) const {
    // Stays false when a yielding element gives way to a world object, so the press then counts as
    // a world press and may go through JoinTarget.
    if (overUi) *overUi = false;
    if (UiService* ui = UiService::Current())
        if (Graphic* g = ui->Raycast(screen)) {
            if (g->yieldsToWorld)
                if (Node* world = PickWorld(screen); world && HasPointerHandler(world)) return world;
            if (overUi) *overUi = true;
            return g->GetNode();
        }
    return PickWorld(screen);
}

void EventSystem::Process() {
    std::vector<Touch> touches;
    if (touches_) Guard::Run("touch source", [&] { touches = touches_(); });
    ProcessTouches(touches);
}

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
    // Held pointers need a pass even with no touches left, or a vanished finger would never be
    // released.
    bool anything = !touches.empty() || !pointers_.empty();
    if (!anything) return;
    // Targets as the user sees them now.
    if (UiService* ui = UiService::Current()) ui->Refresh();
    std::set<int> seen;
    for (const Touch& t : touches) {
        seen.insert(t.fingerId);
        auto it = pointers_.find(t.fingerId);
        // An untracked finger counts as a new press whatever its phase, so a touch first seen as
        // Ended still gets its press and release, both in this pass.
        bool began = t.phase == TouchPhase::Began || it == pointers_.end();
        if (began && it != pointers_.end() && it->second.pressed) {
            // A new press on a finger we still hold: end the old one first.
            Release(it->second, Hit(it->second.data.position));
            pointers_.erase(it);
            it = pointers_.end();
        }
        if (it == pointers_.end()) it = pointers_.emplace(t.fingerId, PointerState{}).first;
        PointerState& p = it->second;
        p.data.pointerId = t.fingerId;
        if (began) {
            p.data.delta = {};
            p.data.position = t.position;
        } else {
            // The delta needs the previous position, so it is taken before the position is
            // overwritten.
            p.data.delta = t.position - p.data.position;
            p.data.position = t.position;
        }
        bool overUi = false;
        Node* hit = Hit(t.position, &overUi);
        p.data.overUi = overUi;
        if (began && !overUi) hit = JoinTarget(t.fingerId, t.position, hit);
        if (began) Press(p, hit);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The null hit of a cancelled touch matches no click handler, so the up is sent
            // without a click.
            Release(p, t.phase == TouchPhase::Canceled ? nullptr : hit);
            pointers_.erase(t.fingerId);
            continue;
        }
        // Press has already done the enter for a new touch.
        if (!began) UpdateEnter(p, hit);
        Drag(p);
    }
    // A finger that left the list without an end (a lost device, a reset) is let go.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, nullptr);
        it = pointers_.erase(it);
    }
}

void EventSystem::CancelAll() {
    // Pressed nodes still get their up, begun drags their end and hovered nodes their exit.
    for (auto& [id, p] : pointers_) Release(p, nullptr);
    pointers_.clear();
}

void EventSystem::Press(PointerState& p, Node* hit) {
    PointerEventData& e = p.data;
    // Set even when nothing was hit: JoinTarget looks for such a finger when a second one lands.
    p.pressed = true;
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pressHit.Reset(hit);
    UpdateEnter(p, hit);
    Node* pressed = nullptr;
    // Execute returns true once a node had an active handler, so the down stops at the first node
    // that takes it.
    for (Node* n = hit; n && !pressed; n = n->Parent())
        if (Execute<IPointerDownHandler>(n, [&](IPointerDownHandler& h) { h.OnPointerDown(e); })) pressed = n;
    // A node with only a click handler must still be remembered here, or Release could not match
    // it for the click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    double now = Time::UnscaledTimeSinceStart();
    if (pressed && lastClickNode_ == pressed && now - lastClickTime_ < multiClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.pressTime = static_cast<float>(now);
    e.pointerPress.Reset(pressed);
    e.rawPointerPress.Reset(hit);
    // Often a different node from the pressed one, as with a button inside a scroll view; Drag
    // settles which of them keeps the pointer.
    Node* drag = FindHandler<IDragHandler>(hit);
    e.pointerDrag.Reset(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

bool EventSystem::HasPointerHandler(Node* n) {
    return FindHandler<IPointerDownHandler>(n) || FindHandler<IPointerClickHandler>(n) || FindHandler<IDragHandler>(n);
}

// Looks at this node alone, not its parents, and asks the component whether it will take another
// finger just now.
bool EventSystem::AcceptsJoin(Node* n) {
    if (!n || n->IsDestroying()) return false;
    for (auto& c : n->Components())
        if (auto* j = dynamic_cast<IPointerJoinHandler*>(c.get());
            j && c->IsActiveAndEnabled() && !c->IsDestroying() && j->AcceptsJoiningPointer())
            return true;
    return false;
}

Node* EventSystem::JoinTarget(int fingerId, Vec2 position, Node* hit) {
    if (HasPointerHandler(hit)) return hit;
    // First choice is a gesture already under way in the world: the new finger is pressed on the
    // node that the other finger holds.
    for (auto& [id, q] : pointers_)
        if (id != fingerId && q.pressed && !q.data.overUi && AcceptsJoin(q.data.pointerPress.Get()))
            return q.data.pointerPress.Get();
    // Two fingers on nothing straddling a gesture receiver (a pinch about a small object): both
    // go to it, the earlier one pressed again there.
    for (auto& [id, q] : pointers_) {
        // Only a finger holding neither a press nor a drag target may be pressed again, since
        // Press overwrites both references without sending an up or an end-drag.
        if (id == fingerId || !q.pressed || q.data.overUi || q.data.pointerPress.Get() || q.data.pointerDrag.Get()) continue;
        bool midUi = false;
        // Fingers at (100, 200) and (300, 200) probe the point (200, 200).
        Node* mid = Hit((q.data.position + position) * 0.5f, &midUi);
        Node* joiner = midUi ? nullptr : FindHandler<IPointerJoinHandler>(mid);
        if (!joiner) continue;
        Press(q, joiner);
        return joiner;
    }
    return hit;
}

void EventSystem::Release(PointerState& p, Node* hit) {
    PointerEventData& e = p.data;
    Node* pressed = e.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Searching again from the release point decides the click: sliding from one button to its
    // neighbour finds the neighbour, which is not the pressed node, so neither is clicked.
    Node* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (pressed && pressed == clickHandler && e.eligibleForClick) {
        lastClickNode_.Reset(pressed);
        lastClickTime_ = Time::UnscaledTimeSinceStart();
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    // Only a drag that really began gets an end, which keeps begin and end paired. The dragging
    // flag is cleared afterwards, so the handler still sees it set.
    if (Node* drag = e.pointerDrag.Get(); drag && e.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.Reset();
    p.pressed = false;
    ExitAll(p);
}

void EventSystem::Drag(PointerState& p) {
    PointerEventData& e = p.data;
    Node* drag = e.pointerDrag.Get();
    if (!drag) return;
    // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag. A handler that
    // clears useDragThreshold starts it at once, even in the frame of the press.
    if (!e.dragging && (!e.useDragThreshold || (e.position - e.pressPosition).Length() >= dragThreshold)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging) return;
    // When one node is both pressed and dragged, it keeps the press, and a release over it can
    // still click.
    if (Node* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (e.IsPointerMoving()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ExitAll(PointerState& p) {
    // Taken out of the state first, so the loop runs over a list that no handler can reach.
    auto hovered = std::move(p.hovered);
    p.hovered.clear();
    for (auto& r : hovered)
        if (Node* n = r.Get()) Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    p.data.pointerEnter.Reset();
}

void EventSystem::UpdateEnter(PointerState& p, Node* hit) {
    PointerEventData& e = p.data;
    Node* current = e.pointerEnter.Get();
    // A null hit equals a null pointerEnter also when the entered node has died. Its surviving
    // parents may still be in the hovered list, so only an empty list allows the early return.
    if (current == hit && (hit || p.hovered.empty())) return;
    if (!hit) {
        ExitAll(p);
        return;
    }
    // Nodes that contain the new hit stay hovered; the others get their exit.
    std::vector<Node*> chain;
    for (Node* n = hit; n; n = n->Parent()) chain.push_back(n);
    std::vector<Ref<Node>> keep;
    for (auto& r : p.hovered) {
        Node* n = r.Get();
        if (!n) continue;
        // Going from button A to button B in one panel, A gets an exit, the panel is kept, and B
        // gets an enter below.
        if (std::find(chain.begin(), chain.end(), n) != chain.end())
            keep.push_back(r);
        else
            Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Set between the two rounds: exit handlers still see the old node, enter handlers the new
    // one.
    e.pointerEnter.Reset(hit);
    // Enter from the outermost newly entered node down to the hit.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node* n = *it;
        bool already = std::any_of(keep.begin(), keep.end(), [n](const Ref<Node>& r) { return r.Get() == n; });
        if (already) continue;
        keep.push_back(Ref<Node>(n));
        Execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    p.hovered = std::move(keep);
}

}  // namespace Torvane::Engine
