/*
 * Turns pointer calls into button events and a press animation. One pointer at a time owns the
 * press; the press flag sets the goal that Update eases the scale factor towards, and the factor
 * multiplies a base scale captured at the press.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PointerEventData.h"

namespace Torvane::Engine {

bool Button::IsInteractable() const { return interactable && OpacityGroup::AllowsInteraction(GetNode()); }

void Button::SetInteractable(bool v) {
    interactable = v;
    // Dropping the press here makes the later release a no-op, and Update eases the scale back.
    if (!v && pressed_) {
        pressed_ = false;
        pointerId_ = -1;
    }
}

Node* Button::Target() const {
    Node* t = target.Get();
    return t ? t : GetNode();
}

void Button::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    pointerId_ = e.pointerId;
    // A press during the grow-back keeps the old base; reading the half-shrunk scale would make
    // the button smaller with each quick press.
    if (factor_ == 1) baseScale_ = Target()->LocalScale();
    onDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointerId_) return;
    pressed_ = false;
    pointerId_ = -1;
    onUp.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    (void)e;
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Update() {
    if (transition != ButtonTransition::Scale) return;
    float goal = pressed_ ? pressedScale : 1.0f;
    if (factor_ == goal) return;
    float span = std::fabs(1.0f - pressedScale);
    // With pressedScale 0.9 over 0.1 s, a 0.02 s frame steps 0.02, so five frames shrink it fully.
    float step = transitionSeconds > 0 && span > 0 ? span * Time::UnscaledDeltaTime() / transitionSeconds : 1.0f;
    // The min and max land exactly on the goal, which the equality tests on the factor rely on.
    factor_ = factor_ < goal ? std::min(goal, factor_ + step) : std::max(goal, factor_ - step);
    ApplyScale();
}

void Button::ApplyScale() {
    Node* t = Target();
    if (!t) return;
    t->SetLocalScale({baseScale_.x * factor_, baseScale_.y * factor_, baseScale_.z});
}

void Button::OnDisable() {
    pressed_ = false;
    pointerId_ = -1;
    if (factor_ != 1) {
        factor_ = 1;
        ApplyScale();
    }
}

}  // namespace Torvane::Engine
