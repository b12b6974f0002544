#pragma once
// An orthographic camera on a node. It looks at its node's world position (rotation is not
// used: the game's cameras never turn). `orthographicSize` is half the visible height in world
// units; the visible width follows the aspect of the camera's viewport on the screen.
//
// Screen points are pixels of the drawable area with the origin at the BOTTOM-LEFT and y up, as
// Input reports touches. The viewport is a rectangle of the screen in 0..1 units (origin
// bottom-left), the whole screen by default. Cameras draw in order of `depth`, lowest first;
// each draws the nodes whose layer bit is set in `cullingMask`.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class Scene;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearBackground = true;         // false: draws over the cameras before it
    int depth = 0;                       // lower draws first
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: nodes of layer n are drawn
    Vec2 viewportPosition{0, 0};         // 0..1 of the screen, bottom-left corner
    Vec2 viewportSize{1, 1};             // 0..1 of the screen

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }
    int Depth() const { return depth; }
    void SetDepth(int d) { depth = d; }

    // The viewport in screen pixels: x, y of the bottom-left corner, width, height.
    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    PixelRect PixelViewport() const;
    // Width over height of the viewport.
    float Aspect() const;
    // Half the visible width in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }
    // The world point at the camera's centre.
    Vec2 Center() const;

    Vec2 ScreenToWorldPoint(Vec2 screenPixels) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    // Viewport points are 0..1 across the camera's viewport, origin bottom-left.
    Vec2 ScreenToViewportPoint(Vec2 screenPixels) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    // Whether a screen point lies inside this camera's viewport.
    bool ContainsScreenPoint(Vec2 screenPixels) const;

    // World -> render target pixels (origin top-left, y down), the space of DrawList vertices.
    Affine2 WorldToTargetMatrix() const;

    // The enabled camera of the current engine's scene with the lowest depth, or null.
    static Camera* Main();
    // Every active and enabled camera of `scene`, sorted by depth (stable in scene order).
    static std::vector<Camera*> ActiveCameras(const Scene& scene);

    static void Reflect(Reflector<Camera>& r) {
        r.Field("orthographicSize", &Camera::orthographicSize);
        r.Field("backgroundColor", &Camera::backgroundColor);
        r.Field("clearBackground", &Camera::clearBackground);
        r.Field("depth", &Camera::depth);
        r.Field("cullingMask", &Camera::cullingMask);
        r.Field("viewportPosition", &Camera::viewportPosition);
        r.Field("viewportSize", &Camera::viewportSize);
    }

private:
    float PixelsPerUnit() const;
};

}  // namespace Torvane::Engine
