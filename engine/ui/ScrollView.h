#pragma once
// A scrolled region: the content rectangle moves inside the viewport (this node's rectangle
// unless set; give it a RectMask to clip) when dragged, keeps gliding after the release with
// inertia (the speed decays by `decelerationRate` per second), and is held within the viewport
// either at once (clamped) or by springing back after an overscroll (elastic, with rubber-band
// resistance while dragged). Positions are canvas units; velocity is canvas units per second.
// Time is unscaled, so lists scroll while the game is paused. A drag that starts along an axis
// this view does not scroll goes to the next drag handler above it (a vertical list inside a
// horizontal pager: swipes sideways turn the page, swipes up and down scroll the list).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this node's rectangle when null
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    bool interactable = true;

    static void Reflect(Reflector<ScrollView>& r) {
        r.Field("content", &ScrollView::content);
        r.Field("viewport", &ScrollView::viewport);
        r.Field("horizontal", &ScrollView::horizontal);
        r.Field("vertical", &ScrollView::vertical);
        r.Field("movementType", &ScrollView::movementType);
        r.Field("elasticity", &ScrollView::elasticity);
        r.Field("inertia", &ScrollView::inertia);
        r.Field("decelerationRate", &ScrollView::decelerationRate);
        r.Field("interactable", &ScrollView::interactable);
    }

    UiEvent<Vec2> onValueChanged;  // normalised position

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 0..1 per axis: x 0 shows the left end, 1 the right; y 0 shows the bottom, 1 the top.
    // An axis whose content fits in the viewport reads 0 (x) / 1 (y) and ignores setting.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    // Shows the end of the content: the bottom of a vertical list, the right of a horizontal one.
    void ScrollToEnd();

    // The content's rectangle and the viewport's, both in the viewport's local space.
    UiRect ContentBounds();
    UiRect ViewBounds();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override {
        dragging_ = false;
        velocity_ = {};
    }

private:
    RectTransform* View() const;
    bool CanDrag() const;
    // Hands the drag to the handler above when it starts along an axis this view does not scroll.
    bool PassDragUp(PointerEventData& e);
    // How far the content must move (viewport units) so that, moved by `delta`, it is in bounds.
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentPosition(Vec2 anchored);
    static float RubberDelta(float overStretching, float viewSize);
    bool ScreenToView(Vec2 screen, Vec2& out) const;

    Vec2 velocity_{};
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace Torvane::Engine
