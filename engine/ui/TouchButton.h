#pragma once
// A push button of the touch controls: `onDown` when a finger presses it, `onPressed` every frame
// while held, `onUp` at the release. Unlike a click button it acts at the press, keeps its finger
// when the finger slides off, and has no press animation of its own (the screen that owns it
// animates its picture). With key simulation a key named by `key` presses it as a finger would.
// A button that is hidden, deactivated or disabled while held is released (with `onUp`), so no
// input stays stuck down.
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchControl.h"
#include "engine/ui/UiEvent.h"

namespace Torvane::Engine {

class TouchButton : public TouchControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    KeyCode key = KeyCode::None;  // the simulated key

    static void Reflect(Reflector<TouchButton>& r) {
        r.Base<TouchControl>();
        r.Field("key", &TouchButton::key);
    }

    UiEvent<> onDown;
    UiEvent<> onPressed;
    UiEvent<> onUp;

    bool IsPressed() const { return pressed_; }
    // Lets go without waiting for the finger (fires onUp when it was held).
    void Release();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void UpdateControlState() override;
    void SetVisible(bool show) override;
    void SetActivated() override;
    using TouchControl::SetActivated;
    void OnDisable() override { Release(); }

private:
    static constexpr int kKeyPointer = -2;  // the owner while the simulated key holds it
    void Press(int pointer);
    bool pressed_ = false;
};

}  // namespace Torvane::Engine
