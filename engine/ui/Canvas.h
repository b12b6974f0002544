#pragma once
// The root of a UI tree, drawn over the world in screen space. Its children are laid out in
// canvas units: the reference resolution (1920 x 1080 by default) scaled to the screen by
// matching its width, its height, or a blend (0 = width, 1 = height, as a log-space blend so
// that halfway keeps the area). The canvas's own rectangle is the whole screen in canvas units,
// its local origin at the screen's centre. Canvases draw and take the pointer in sorting order
// (higher on top).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    static void Reflect(Reflector<Canvas>& r) {
        r.Field("referenceResolution", &Canvas::referenceResolution);
        r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        r.Field("sortingOrder", &Canvas::sortingOrder);
    }

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units (the screen divided by the scale).
    Vec2 CanvasSize() const;
    // Screen pixels (bottom-left origin) <-> canvas units (origin at the screen's centre).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    // World space (the scene's, through the canvas node's transform) <-> canvas units.
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // Makes the canvas's rectangle match the screen; the UI service calls it every frame.
    void FitToScreen();
    RectTransform* Rect();

    // The size of the drawable area in pixels; the UI service keeps it current.
    static Vec2 ScreenSize() { return screenSize_; }
    static void SetScreenSize(Vec2 pixels);
    // Every enabled canvas in a scene, in the order they were enabled.
    static const std::vector<Canvas*>& All() { return all_; }

    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override { FitToScreen(); }

private:
    static inline Vec2 screenSize_{1920, 1080};
    static inline std::vector<Canvas*> all_;
};

}  // namespace Torvane::Engine
