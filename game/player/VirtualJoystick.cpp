/*
 * Turns one finger, or the simulated key axes, into a thumb offset and then into per-frame axis
 * values and events. Pointer handlers and the touch polling in Update both go through TouchDown,
 * DragTo and OnUp, which share pointId (-1 while no finger owns the stick) and thumbPosition.
 * StickUpdate reads that offset, feeds the axes and compares new values with old ones to decide
 * which events fire. For a Dynamic stick, UpdateDynamic looks for a new finger after the current
 * one has been handled.
 */
#include "game/player/VirtualJoystick.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace Torvane::Game {

using Engine::Input;
using Engine::Vec2;

void VirtualJoystick::Reflect(Engine::Reflector<VirtualJoystick>& r) {
    r.Base<Engine::TouchControl>();
    r.Field("joystickType", &VirtualJoystick::joystickType);
    r.Field("radiusBase", &VirtualJoystick::radiusBase);
    r.Field("radiusBaseValue", &VirtualJoystick::radiusBaseValue);
    r.Field("axisX", &VirtualJoystick::axisX);
    r.Field("axisY", &VirtualJoystick::axisY);
    r.Field("thumb", &VirtualJoystick::thumb);
    r.Field("joystickArea", &VirtualJoystick::joystickArea);
    r.Field("userArea", &VirtualJoystick::userArea);
    r.Field("isNoReturnThumb", &VirtualJoystick::isNoReturnThumb);
    r.Field("isNoOffsetThumb", &VirtualJoystick::isNoOffsetThumb);
}

Engine::RectTransform* VirtualJoystick::Rect() const { return GetNode()->GetComponent<Engine::RectTransform>(); }

// Callers divide by this, so a missing canvas or a scale of zero or less gives 1.
float VirtualJoystick::CanvasScale() const {
    Engine::RectTransform* rt = Rect();
    Engine::Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

Vec2 VirtualJoystick::ScreenCentre() const {
    Engine::RectTransform* rt = Rect();
    return rt ? rt->LocalToScreenPoint(rt->Rect().Center()) : Vec2{};
}

// Offsets run from the centre, so a rect 200 units wide gives a radius of 100. Without a rect the
// size-based radii are 0, which DragTo turns into a zero offset and StickUpdate into zero axis
// input.
float VirtualJoystick::GetRadius() const {
    Engine::RectTransform* rt = Rect();
    Vec2 size = rt ? rt->Size() : Vec2{};
    switch (radiusBase) {
        case RadiusBase::Width: return size.x * 0.5f;
        case RadiusBase::Height: return size.y * 0.5f;
        case RadiusBase::UserDefined: return radiusBaseValue;
    }
    return 0;
}

int VirtualJoystick::GetTouchCount() { return Input::TouchCount(); }

void VirtualJoystick::CollectGraphics(std::vector<Engine::Graphic*>& out) const {
    TouchControl::CollectGraphics(out);
    // A thumb kept outside the stick's own subtree still hides with it.
    if (Engine::Node* t = thumb.Get(); t && !t->IsChildOf(GetNode()))
        for (Engine::Graphic* g : t->GetComponentsInChildren<Engine::Graphic>(true)) out.push_back(g);
}

void VirtualJoystick::Awake() {
    if (joystickType == JoystickType::Dynamic) {
        // Placed by the finger from now on, measured from the parent's centre. It comes to the
        // top of its siblings when it appears (not here: the scene may be waking them in order).
        if (Engine::RectTransform* rt = Rect()) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        SetVisible(false);
    } else {
        // The standalone setting replaces `visible` only when both simulation flags are on;
        // otherwise the template's own value stays.
        if (enableKeySimulation && allowSimulationStandalone) visible = visibleOnStandalone;
        SetVisible(true);
    }
}

void VirtualJoystick::Start() {
    axisX.InitAxis();
    axisY.InitAxis();
    // The first drag of a no-return thumb is measured from the stick's centre; OnUp later replaces
    // this with the thumb's own position.
    noReturnPosition = ScreenCentre();
    pointId = -1;
    if (joystickType == JoystickType::Dynamic) SetVisible(false);
}

void VirtualJoystick::Update() {
    // A Dynamic stick's finger pressed something else (or nothing), so its moves and release are
    // read from the touches rather than delivered as pointer events.
    if (tracksFinger_ && pointId >= 0) {
        // A touch that is no longer listed counts as lifted, so the stick cannot stay owned by a
        // finger that is gone.
        const Engine::Touch* t = Input::FindTouch(pointId);
        if (!t || t->phase == Engine::TouchPhase::Ended || t->phase == Engine::TouchPhase::Canceled)
            OnUp(true);
        else if (t->phase == Engine::TouchPhase::Moved)
            DragTo(t->position);
    }
    TouchControl::Update();
    if (joystickType == JoystickType::Dynamic) UpdateDynamic();
}

void VirtualJoystick::OnDisable() { OnUp(false); }

void VirtualJoystick::SetVisible(bool show) { TouchControl::SetVisible(show); }

void VirtualJoystick::SetActivated() {
    TouchControl::SetActivated();
    // Switching the control off frees the finger without onMoveEnd or onTouchUp from this call.
    if (!activated) OnUp(false);
}

// --- Fingers ---

void VirtualJoystick::TouchDown(int pointerId, Vec2 position) {
    // Fires before pointId is set, so a listener still sees the stick without an owner.
    onTouchStart.Invoke();
    pointId = pointerId;
    pressPosition_ = position;
    // Set for a Dynamic stick even when a pointer event began the press. OnDrag and OnPointerUp
    // then ignore the finger, and Update alone handles its moves and release, so nothing is
    // applied twice.
    tracksFinger_ = joystickType == JoystickType::Dynamic;
    if (isNoOffsetThumb) DragTo(position);
}

void VirtualJoystick::OnPointerEnter(Engine::PointerEventData& e) {
    if (joystickType != JoystickType::Dynamic || pointId >= 0 || !activated || !IsShown()) return;
    TouchDown(e.pointerId, e.position);
    // An entering pointer that can no longer click takes the stick and releases it in the same
    // call, so onTouchStart and onTouchUp both fire.
    if (!e.eligibleForClick) OnUp(true);
}

void VirtualJoystick::OnPointerDown(Engine::PointerEventData& e) {
    if (pointId >= 0 || !activated || !IsShown()) return;
    TouchDown(e.pointerId, e.position);
}

void VirtualJoystick::OnInitializePotentialDrag(Engine::PointerEventData& e) {
    // The thumb follows the finger from the first pixel.
    e.useDragThreshold = false;
}

void VirtualJoystick::OnDrag(Engine::PointerEventData& e) {
    if (tracksFinger_ || e.pointerId != pointId) return;
    DragTo(e.position);
}

void VirtualJoystick::OnPointerUp(Engine::PointerEventData& e) {
    if (tracksFinger_ || pointId < 0 || e.pointerId != pointId) return;
    OnUp(true);
}

// Computes the offset from one of three origins: the stick's centre, the place where a no-return
// thumb was left, or the press point. With noReturnOffset (40, 0), a finger 20 canvas units to the
// right of noReturnPosition gives (60, 0).
void VirtualJoystick::DragTo(Vec2 position) {
    isOnDrag = true;
    isOnTouch = true;
    const float scale = CanvasScale();
    Vec2 o;
    if (isNoOffsetThumb)
        o = (position - ScreenCentre()) * (1.0f / scale);
    else if (isNoReturnThumb)
        o = noReturnOffset + (position - noReturnPosition) * (1.0f / scale);
    else
        o = (position - pressPosition_) * (1.0f / scale);
    o = {std::floor(o.x), std::floor(o.y)};
    // A disabled axis is zeroed before the length is taken, so its movement does not use up travel
    // on the other axis.
    if (!axisX.enable) o.x = 0;
    if (!axisY.enable) o.y = 0;
    const float r = GetRadius();
    const float len = o.Length();
    // Shortens the offset to the radius but keeps its direction. With radius 100 and scale 2, a
    // finger (300, 400) pixels from the press gives (150, 200), length 250, which is scaled by 0.4
    // to (60, 80).
    if (len > r) o = len > 0 ? o * (r / len) : Vec2{};
    thumbPosition = o;
    PlaceThumb();
}

void VirtualJoystick::PlaceThumb() {
    Engine::Node* t = thumb.Get();
    // Without a thumb node only the picture is missing: thumbPosition still drives the axes.
    if (!t) return;
    if (auto* rt = t->GetComponent<Engine::RectTransform>())
        rt->SetAnchoredPosition(thumbPosition);
    else
        t->SetLocalPosition({thumbPosition.x, thumbPosition.y, t->LocalPosition().z});
}

void VirtualJoystick::OnUp(bool real) {
    isOnDrag = false;
    isOnTouch = false;
    if (isNoReturnThumb) {
        Engine::Node* t = thumb.Get();
        auto* rt = t ? t->GetComponent<Engine::RectTransform>() : nullptr;
        // Remembers where the thumb rests, in pixels and in canvas units, as the pair from which
        // DragTo continues.
        noReturnPosition = rt ? rt->LocalToScreenPoint(rt->Rect().Center()) : ScreenCentre();
        noReturnOffset = thumbPosition;
    } else {
        thumbPosition = {};
        PlaceThumb();
        axisX.directionState = 0;
        axisY.directionState = 0;
    }
    // Without inertia on either axis the movement ends here, and onMoveEnd fires only for a real
    // release. If either axis has inertia, neither is reset, and StickUpdate reports the end once
    // both values reach zero.
    if (!axisX.HasInertia() && !axisY.HasInertia()) {
        axisX.ResetAxis();
        axisY.ResetAxis();
        tmpAxis = {};
        OldTmpAxis = {};
        if (real) onMoveEnd.Invoke();
    }
    if (joystickType == JoystickType::Dynamic) {
        SetVisible(false);
        isDynamicActif = false;
    }
    // Ownership is dropped before onTouchUp fires, so its listeners find the stick free.
    pointId = -1;
    tracksFinger_ = false;
    if (real) onTouchUp.Invoke();
}

// --- Per frame ---

void VirtualJoystick::UpdateControlState() {
    if (visible && IsShown()) {
        StickUpdate();
    } else if (joystickType == JoystickType::Dynamic) {
        // Repeated on every update while a Dynamic stick is hidden, which also clears pointId. A
        // finger can therefore own the stick only while it is shown.
        OnUp(false);
        // Axes with inertia still settle (and report their end) while the stick is away.
        if (axisX.axisValue != 0 || axisY.axisValue != 0) StickUpdate();
    }
}

void VirtualJoystick::StickUpdate() {
    const float r = GetRadius();
    // Keys move the thumb only while no finger owns the stick. They are scaled by the radius
    // because the division below undoes it: 0.5 with radius 100 places the thumb at 50 and gives
    // an axis input of 0.5 again.
    if (enableKeySimulation && pointId < 0 && activated && IsShown()) {
        float h = Input::GetAxis(axisX.name), v = Input::GetAxis(axisY.name);
        if (!isNoReturnThumb) thumbPosition = {};
        if (h != 0) {
            thumbPosition.x = h * r;
            isOnDrag = true;
        }
        if (v != 0) {
            thumbPosition.y = v * r;
            isOnDrag = true;
        }
        PlaceThumb();
    }
    // Must be read before UpdateAxis changes the values, since the start, end and direction events
    // all depend on the previous frame.
    OldTmpAxis = {axisX.axisValue, axisY.axisValue};
    tmpAxis = r > 0 ? thumbPosition * (1.0f / r) : Vec2{};
    // Unscaled time keeps the axes moving when the game's time scale is zero.
    const float dt = Engine::Time::UnscaledDeltaTime();
    axisX.UpdateAxis(tmpAxis.x, dt);
    axisY.UpdateAxis(tmpAxis.y, dt);
    const Vec2 value{axisX.axisValue, axisY.axisValue};
    if (value.x != 0 || value.y != 0) {
        // The start fires only when both axes were at rest, so adding a second direction during a
        // move does not fire it again.
        if (OldTmpAxis.x == 0 && OldTmpAxis.y == 0) onMoveStart.Invoke();
        onMove.Invoke(value);
        onMoveSpeed.Invoke({axisX.axisSpeedValue, axisY.axisSpeedValue});
    } else if (OldTmpAxis.x != 0 || OldTmpAxis.y != 0) {
        onMoveEnd.Invoke();
    }
    DirectionEvents(axisX, OldTmpAxis.x, true);
    DirectionEvents(axisY, OldTmpAxis.y, false);
}

// Fires a Down event when the value reaches the threshold, then a Press event on each later update
// until the value is exactly zero. With threshold 0.2, going from 0.1 to 0.3 fires OnDownRight; a
// following 0.05 still fires OnPressRight, and 0 makes the axis ready for the next Down.
void VirtualJoystick::DirectionEvents(Engine::TouchAxis& axis, float old, bool horizontal) {
    const float v = axis.axisValue;
    // The events name the way the thumb went, whatever the axis reports.
    int sign = v > 0 ? 1 : -1;
    // With inversion on, a thumb pushed right reports a negative value, so the sign is turned back
    // to name the right side.
    if (axis.inverted) sign = -sign;
    if (axis.directionState == 0) {
        if (v != 0 && std::fabs(old) < axis.threshold && std::fabs(v) >= axis.threshold) {
            axis.directionState = sign;
            if (horizontal)
                (sign > 0 ? OnDownRight : OnDownLeft).Invoke();
            else
                (sign > 0 ? OnDownUp : OnDownDown).Invoke();
        }
    } else if (v == 0) {
        axis.directionState = 0;
    } else if (horizontal) {
        (sign > 0 ? OnPressRight : OnPressLeft).Invoke();
    } else {
        (sign > 0 ? OnPressUp : OnPressDown).Invoke();
    }
}

// --- Dynamic appearance ---

bool VirtualJoystick::InArea(Vec2 screen) const {
    if (joystickArea == JoystickArea::UserDefined) {
        Engine::Node* area = userArea.Get();
        auto* rt = area ? area->GetComponent<Engine::RectTransform>() : nullptr;
        // An area that is unset, inactive or without a rect accepts no finger.
        return rt && area->ActiveInHierarchy() && rt->ContainsScreenPoint(screen);
    }
    Engine::RectTransform* self = Rect();
    Engine::Canvas* canvas = self ? self->RootCanvas() : nullptr;
    Vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
    // Halves and quarters are told apart by sign alone, so a point exactly on a dividing line
    // belongs to neither side.
    switch (joystickArea) {
        case JoystickArea::FullScreen: return true;
        case JoystickArea::Left: return p.x < 0;
        case JoystickArea::Right: return p.x > 0;
        case JoystickArea::Top: return p.y > 0;
        case JoystickArea::Bottom: return p.y < 0;
        case JoystickArea::TopLeft: return p.x < 0 && p.y > 0;
        case JoystickArea::TopRight: return p.x > 0 && p.y > 0;
        case JoystickArea::BottomLeft: return p.x < 0 && p.y < 0;
        case JoystickArea::BottomRight: return p.x > 0 && p.y < 0;
        case JoystickArea::UserDefined: break;
    }
    return false;
}

void VirtualJoystick::ShowDynamicAt(Vec2 screen) {
    Engine::RectTransform* rt = Rect();
    Engine::RectTransform* parent = rt ? rt->ParentTransform() : nullptr;
    if (rt && parent) {
        Vec2 local = parent->ScreenToLocalPoint(screen);
        // Awake anchored the stick to the parent's centre, so the finger's local point is made
        // relative to it. With the centre at (960, 540), a finger at (1000, 500) gives (40, -40).
        rt->SetAnchoredPosition(local - parent->Rect().Center());
    }
    // Last among its siblings, the stick is drawn over them.
    if (Engine::Node* p = GetNode()->Parent()) GetNode()->SetSiblingIndex(static_cast<int>(p->ChildCount()) - 1);
    isDynamicActif = true;
    SetVisible(true);
}

void VirtualJoystick::UpdateDynamic() {
    if (IsShown() && GetTouchCount() == 0) {
        SetVisible(false);
        isDynamicActif = false;
    }
    // One appearance at a time: no new finger is looked for while the stick is out or owned.
    if (isDynamicActif || !activated || !visible || pointId >= 0) return;
    Engine::UiService* ui = Engine::UiService::Current();
    Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::Node* area = userArea.Get();
    for (const Engine::Touch& t : Input::Touches()) {
        // Only a touch that began this frame counts, so a finger sliding into the area later does
        // not call up the stick.
        if (t.phase != Engine::TouchPhase::Began || !InArea(t.position)) continue;
        Engine::Graphic* hit = ui ? ui->Raycast(t.position) : nullptr;
        Engine::Node* hitNode = hit ? hit->GetNode() : nullptr;
        // UI under the finger keeps the touch unless it is userArea or lies beneath it; with no
        // userArea set, a hit on any graphic rules the finger out.
        if (hitNode && !(area && (hitNode == area || hitNode->IsChildOf(area)))) continue;
        // A finger that lands on a level object taking touches is that object's, not the stick's,
        // also inside a zone drawn over the play field that yields to such objects.
        if ((!hit || hit->yieldsToWorld) && events) {
            bool overUi = false;
            Engine::Node* world = events->Hit(t.position, &overUi);
            if (!overUi && world && Engine::EventSystem::HasPointerHandler(world)) continue;
        }
        // The stick is placed before the press is taken, because with isNoOffsetThumb TouchDown
        // measures at once from the stick's centre. The loop then ends, so the first suitable
        // finger wins.
        ShowDynamicAt(t.position);
        TouchDown(t.fingerId, t.position);
        break;
    }
}

}  // namespace Torvane::Game
