#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle. Units are canvas units
// (reference pixels of the 1920 x 1080 design; the canvas scales them to the screen), y up.
//
// Anchors (0..1 of the parent's rectangle) pick a point or a stretch region of the parent; the
// size is the anchors' span plus `sizeDelta`; the pivot (0..1 of this rectangle) is the point
// placed at the anchor reference plus `anchoredPosition`, and the point the node's transform
// rotates and scales about. The node's local position is the pivot's place in the parent's
// space (whose origin is the parent's pivot), kept in step by the layout pass; a tween or any
// code that moves the node's local position moves the anchored position with it.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    static void Reflect(Reflector<RectTransform>& r) {
        r.Field("anchorMin", &RectTransform::anchorMin);
        r.Field("anchorMax", &RectTransform::anchorMax);
        r.Field("pivot", &RectTransform::pivot);
        r.Field("sizeDelta", &RectTransform::sizeDelta);
        r.Field("anchoredPosition", &RectTransform::anchoredPosition);
    }

    // The rectangle in this node's local space (origin at the pivot).
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Sets the size by adjusting sizeDelta (keeps the anchors).
    void SetSize(Vec2 size);
    void SetAnchoredPosition(Vec2 p);
    Vec2 AnchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
        Apply();
    }
    // Stretches over the whole parent with no margins.
    void Stretch();

    // The parent's rectangle in the parent's local space; empty at the origin without one.
    UiRect ParentRect() const;
    RectTransform* ParentTransform() const;

    // --- Conversions (canvas space: the root canvas's local space, origin at the screen centre) ---
    Canvas* RootCanvas() const;
    Affine2 LocalToCanvas() const;
    Vec2 LocalToCanvasPoint(Vec2 local) const { return LocalToCanvas().Apply(local); }
    Vec2 CanvasToLocalPoint(Vec2 canvas) const { return LocalToCanvas().Inverse().Apply(canvas); }
    // Screen pixels with the origin at the bottom-left (the input's convention).
    Vec2 LocalToScreenPoint(Vec2 local) const;
    Vec2 ScreenToLocalPoint(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return Rect().Contains(ScreenToLocalPoint(screen)); }
    // The bounding box of this rectangle on screen (bottom-left origin pixels).
    UiRect ScreenRect() const;

    // Writes the node's local position from the anchors and anchored position. The layout pass
    // calls it every frame; setters call it at once.
    void Apply();
    // Takes over a change made to the node's local position since the last Apply.
    void SyncFromNode();

    void Awake() override { Apply(); }

private:
    friend struct UiParts;
    mutable UiParts parts_;
    mutable Ref<RectTransform> parentRt_;
    mutable const Node* parentNode_ = nullptr;
    Vec2 written_{};
    bool hasWritten_ = false;
};

}  // namespace Torvane::Engine
