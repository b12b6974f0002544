#pragma once
// A pressable control: tells `onDown` at the press, `onUp` at the release (or when a drag of a
// scroll view above takes the press over), and `onClick` when released over itself. While pressed
// its target (its own node unless set) shrinks to `pressedScale` over `transitionSeconds` and
// grows back at the release, on unscaled time so it also works while the game is paused. A button
// that is not interactable, or under an opacity group that is not, ignores the pointer.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Torvane::Engine {

enum class ButtonTransition { None = 0, Scale = 1 };

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::Scale;
    float pressedScale = 0.9f;
    float transitionSeconds = 0.1f;
    Ref<Node> target;  // the node that scales; this node when null

    static void Reflect(Reflector<Button>& r) {
        r.Field("interactable", &Button::interactable);
        r.Field("transition", &Button::transition);
        r.Field("pressedScale", &Button::pressedScale);
        r.Field("transitionSeconds", &Button::transitionSeconds);
        r.Field("target", &Button::target);
    }

    UiEvent<> onDown;
    UiEvent<> onUp;
    UiEvent<> onClick;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    void SetInteractable(bool v);
    // Current factor of the press transition (1 idle, pressedScale fully pressed).
    float ScaleFactor() const { return factor_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    Node* Target() const;
    void ApplyScale();
    bool pressed_ = false;
    int pointerId_ = -1;
    float factor_ = 1;
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace Torvane::Engine
