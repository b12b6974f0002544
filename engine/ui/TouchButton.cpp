/*
 * Merges pointer events and a simulated key into one held state with a single owner, kept in
 * pointId, so another finger's lift cannot end the press.
 */
#include "engine/ui/TouchButton.h"

#include "engine/ui/PointerEventData.h"

namespace Torvane::Engine {

void TouchButton::Press(int pointer) {
    pressed_ = true;
    pointId = pointer;
    onDown.Invoke();
}

void TouchButton::Release() {
    // This guard lets the hide, deactivate and disable paths call Release unconditionally without
    // firing onUp for a button nobody holds.
    if (!pressed_) return;
    pressed_ = false;
    pointId = -1;
    onUp.Invoke();
}

void TouchButton::OnPointerDown(PointerEventData& e) {
    if (pressed_ || !activated || !IsShown()) return;
    Press(e.pointerId);
}

void TouchButton::OnPointerUp(PointerEventData& e) {
    if (pressed_ && e.pointerId == pointId) Release();
}

void TouchButton::UpdateControlState() {
    if (enableKeySimulation && key != KeyCode::None && activated && IsShown()) {
        if (!pressed_ && Input::GetKeyDown(key))
            Press(kKeyPointer);
        else if (pressed_ && pointId == kKeyPointer && !Input::GetKey(key))
            Release();
    }
    // A key press made just above reaches onPressed in the same frame, unless an onDown listener
    // releases it.
    if (pressed_) onPressed.Invoke();
}

void TouchButton::SetVisible(bool show) {
    TouchControl::SetVisible(show);
    if (!IsShown()) Release();
}

void TouchButton::SetActivated() {
    TouchControl::SetActivated();
    if (!activated) Release();
}

}  // namespace Torvane::Engine
