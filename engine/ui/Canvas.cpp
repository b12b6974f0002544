/*
 * Converts between screen pixels, canvas units and world space, and keeps the static list of
 * enabled canvases. The pixel conversions share one scale, worked out afresh from the static
 * screen size on each call, so a changed size reaches a canvas's own rectangle only at its next
 * FitToScreen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace Torvane::Engine {

// At least one pixel each way keeps the logarithms in ScaleFactor finite.
void Canvas::SetScreenSize(Vec2 pixels) { screenSize_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)}; }

float Canvas::ScaleFactor() const {
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080;
    float m = Clamp01(matchWidthOrHeight);
    // A 3840 x 1080 screen against 1920 x 1080 gives logs 1 and 0; at match 0.5 the scale is
    // 2^0.5, about 1.41.
    float lw = std::log2(screenSize_.x / rw), lh = std::log2(screenSize_.y / rh);
    return std::exp2(Lerp(lw, lh, m));
}

Vec2 Canvas::CanvasSize() const {
    float s = ScaleFactor();
    return {screenSize_.x / s, screenSize_.y / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    float s = ScaleFactor();
    return {(screen.x - screenSize_.x * 0.5f) / s, (screen.y - screenSize_.y * 0.5f) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    float s = ScaleFactor();
    return {canvas.x * s + screenSize_.x * 0.5f, canvas.y * s + screenSize_.y * 0.5f};
}

Vec2 Canvas::WorldToCanvas(Vec2 world) const { return GetNode()->InverseTransformPoint(world); }
Vec2 Canvas::CanvasToWorld(Vec2 canvas) const { return GetNode()->TransformPoint(canvas); }

RectTransform* Canvas::Rect() {
    Node* n = GetNode();
    RectTransform* rt = n->GetComponent<RectTransform>();
    return rt ? rt : n->AddComponent<RectTransform>();
}

void Canvas::FitToScreen() {
    RectTransform* rt = Rect();
    Vec2 size = CanvasSize();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = {0, 0};
}

void Canvas::OnEnable() {
    // Listed once, however often it is enabled.
    if (std::find(all_.begin(), all_.end(), this) == all_.end()) all_.push_back(this);
}

// A scene freed without disabling its nodes must not leave the canvas listed.
Canvas::~Canvas() { OnDisable(); }

void Canvas::OnDisable() { all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end()); }

}  // namespace Torvane::Engine
