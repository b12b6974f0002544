/*
 * Moves a content rectangle under a viewport in response to drags, and carries the motion on each
 * frame after release. A press clears the velocity, OnBeginDrag records where pointer and content
 * started, and OnDrag places the content from those two points. LateUpdate samples the speed while
 * dragging, then uses it for the glide or spring once dragging_ is off. Both paths measure
 * overshoot with CalculateOffset, in the viewport's local space. Only the pointer stored in
 * dragPointer_ can move the content or end the drag.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace Torvane::Engine {

namespace {
float& At(Vec2& v, int axis) { return axis ? v.y : v.x; }
float At(const Vec2& v, int axis) { return axis ? v.y : v.x; }

// Critically damped spring toward `target` (the classic SmoothDamp), for the elastic return.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x without calling exp; the result shrinks as the step grows, so a long frame
    // lands closer to the target.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Equal results mean the step reached or passed the target, so it stops there with zero speed.
    // The division needs dt above 0, which LateUpdate checks before it gets here.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetNode()->GetComponent<RectTransform>();
}

bool ScrollView::CanDrag() const {
    return IsActiveAndEnabled() && interactable && content.Get() && View() && OpacityGroup::AllowsInteraction(GetNode());
}

UiRect ScrollView::ViewBounds() {
    RectTransform* v = View();
    return v ? v->Rect() : UiRect{};
}

UiRect ScrollView::ContentBounds() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    // Read right to left: content space to canvas space, then canvas space to viewport space, so
    // both bounds can be compared directly.
    Affine2 m = v->LocalToCanvas().Inverse() * c->LocalToCanvas();
    UiRect r = c->Rect();
    Vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 p : corners) {
        Vec2 q = m.Apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    UiRect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view is treated as view-sized about its pivot, so it rests where
    // its pivot puts it instead of being pushed to an edge.
    UiRect vb = ViewBounds();
    // For a view 400 wide and content 300 wide, ex is 100; a pivot of 0.5 moves the left edge out
    // by 50, and a pivot of 0 leaves it in place.
    float ex = vb.width - b.width, ey = vb.height - b.height;
    if (ex > 0) {
        b.x -= ex * c->pivot.x;
        b.width = vb.width;
    }
    if (ey > 0) {
        b.y -= ey * c->pivot.y;
        b.height = vb.height;
    }
    return b;
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    UiRect cb = ContentBounds(), vb = ViewBounds();
    Vec2 mn = cb.Min() + delta, mx = cb.Max() + delta;
    if (horizontal) {
        // A view starting at 0 and content starting at 30 give -30, which closes the gap.
        // ContentBounds is at least view-sized, so a gap opens on one side at a time.
        if (mn.x > vb.x)
            offset.x = vb.x - mn.x;
        else if (mx.x < vb.x + vb.width)
            offset.x = vb.x + vb.width - mx.x;
    }
    if (vertical) {
        if (mx.y < vb.y + vb.height)
            offset.y = vb.y + vb.height - mx.y;
        else if (mn.y > vb.y)
            offset.y = vb.y - mn.y;
    }
    return offset;
}

float ScrollView::RubberDelta(float over, float viewSize) {
    // An empty view would divide by zero below, so the overshoot passes through without
    // resistance.
    if (viewSize <= 0) return over;
    // An overshoot of 100 in a view of 400 becomes about 48. The result keeps the sign of `over`
    // and approaches the view size without reaching it, however far the finger goes.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollView::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->AnchoredPosition();
    // A locked axis keeps its current value, so drag, glide and spring cannot move it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

bool ScrollView::ScreenToView(Vec2 screen, Vec2& out) const {
    RectTransform* v = View();
    if (!v) return false;
    out = v->ScreenToLocalPoint(screen);
    // Rejects NaN and infinity here, before they can enter the drag start or the content position.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

bool ScrollView::PassDragUp(PointerEventData& e) {
    const Vec2 d = e.position - e.pressPosition;
    const bool alongX = std::fabs(d.x) >= std::fabs(d.y);
    // A movement of (30, 10) counts as horizontal, so a view that scrolls only vertically goes on
    // to look for a parent; a tie counts as horizontal too.
    if (alongX ? horizontal : vertical) return false;
    // The search starts at the parent, otherwise this view would find itself again.
    Node* parent = EventSystem::FindHandler<IBeginDragHandler>(GetNode()->Parent());
    if (!parent) return false;
    // The parent becomes the drag target and gets the initialise call before the begin call,
    // because the one at the press went to this view.
    e.pointerDrag.Reset(parent);
    EventSystem::Execute<IInitializePotentialDragHandler>(
        parent, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    EventSystem::Execute<IBeginDragHandler>(parent, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    return true;
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    // The order matters: a second finger stops at dragging_ before it can be passed up, while a
    // view that cannot drag still hands over a drag across its axis.
    if (dragging_ || PassDragUp(e) || !CanDrag()) return;
    // From the press point, so the content keeps to the finger across the drag threshold.
    if (!ScreenToView(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !CanDrag()) return;
    Vec2 local;
    if (!ScreenToView(e.position, local)) return;
    // Measured from the start of the drag instead of adding up frame deltas, so errors do not
    // build up and the content returns when the finger does.
    Vec2 position = contentStart_ + (local - pointerStart_);
    // The bounds reflect where the content is now, so the offset is asked for the change from
    // there, not for the absolute position.
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        UiRect vb = ViewBounds();
        // The offset has already pulled the content back to the edge; this gives part of the
        // overshoot back. With offset -100 in a view of 400, the content rests about 48 past the
        // edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    // Comes before the bounds are first read, since they depend on rectangles that layout sets.
    if (UiService* ui = UiService::Current()) ui->EnsureLayout();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis chooses for itself: one can spring back while the other glides. The spring
            // starts from the glide's speed, so the change of motion is smooth.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                float to = At(position, axis) + At(offset, axis);
                float next = SmoothDamp(At(position, axis), to, speed, elasticity, dt);
                // Near the edge and slow, the spring rests on it. Its tail would otherwise creep
                // on for seconds (stopping the spring's speed below 1 unit a second made it
                // crawl), moving a fraction of a pixel, and changing the value, every frame.
                if (std::fabs(to - next) < 0.01f && std::fabs(speed) < 1) {
                    next = to;
                    speed = 0;
                }
                At(position, axis) = next;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second. Below 1 unit a second the glide
                // stops.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tests the position about to be written, so clamped content never shows an overshoot,
            // even for one frame.
            Vec2 o = CalculateOffset(position - c->AnchoredPosition());
            position += o;
            // Hitting a clamped edge ends the glide on that axis.
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    // Blends the measured speed into velocity_, so one uneven frame does not decide the glide: a
    // dt of 0.02 takes 20% of the difference. The cap at 1 prevents overshooting the measured
    // speed on frames longer than 0.1 seconds.
    if (dragging_ && inertia) {
        Vec2 now = c->AnchoredPosition();
        Vec2 v = (now - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Stored after all movement, so the next frame's speed covers exactly the distance moved since
    // here.
    prevPosition_ = c->AnchoredPosition();
    Vec2 n = NormalizedPosition();
    // lastNormalized_ starts at -1, -1, which content within its bounds cannot produce, so
    // listeners also receive the first position.
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

Vec2 ScrollView::NormalizedPosition() {
    UiRect cb = ContentBounds(), vb = ViewBounds();
    Vec2 out{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(cb.Size(), axis) - At(vb.Size(), axis);
        // Content of 1000 in a view of 400 hides 600; a left edge 150 before the view's reads
        // 0.25. During an overscroll the value leaves 0..1.
        if (hidden > 0.001f) At(out, axis) = (At(vb.Min(), axis) - At(cb.Min(), axis)) / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    RectTransform* c = content.Get();
    if (!c) return;
    UiRect cb = ContentBounds(), vb = ViewBounds();
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(cb.Size(), axis) - At(vb.Size(), axis);
        if (hidden <= 0.001f) continue;
        // The inverse of NormalizedPosition: 0.25 of 600 hidden puts the content's edge 150 before
        // the view's.
        float wantMin = At(vb.Min(), axis) - Clamp01(At(value, axis)) * hidden;
        At(position, axis) += wantMin - At(cb.Min(), axis);
    }
    // A leftover glide would carry the content away from the position just set.
    velocity_ = {};
    // Direct setting works on either axis, whatever the drag directions.
    if (position != c->AnchoredPosition()) c->SetAnchoredPosition(position);
}

void ScrollView::ScrollToEnd() {
    Vec2 n = NormalizedPosition();
    // With both directions on, only y changes and x keeps its place.
    if (vertical) n.y = 0;
    if (horizontal && !vertical) n.x = 1;
    SetNormalizedPosition(n);
}

}  // namespace Torvane::Engine
