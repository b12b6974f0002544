/*
 * Converts between screen pixels, viewport fractions, world units and render target pixels, and
 * finds the cameras of a scene. The conversions build on the pixel viewport, the scale and the
 * node's position, worked out anew on each call, so a resized screen or moved node takes effect at
 * once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace Torvane::Engine {

Camera::PixelRect Camera::PixelViewport() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    PixelRect r;
    r.x = viewportPosition.x * w;
    r.y = viewportPosition.y * h;
    // A collapsed viewport would divide by zero in every conversion; keep one pixel.
    r.width = std::max(viewportSize.x * w, 1.0f);
    r.height = std::max(viewportSize.y * h, 1.0f);
    return r;
}

float Camera::Aspect() const {
    PixelRect r = PixelViewport();
    return r.width / r.height;
}

Vec2 Camera::Center() const { return GetNode() ? GetNode()->Position().xy() : Vec2{}; }

// The height alone sets the scale and both axes share it: 1080 pixels at size 5 give 1080 / 10 =
// 108 pixels per unit. The floor keeps a zero or negative size from dividing by zero or flipping
// the view.
float Camera::PixelsPerUnit() const {
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return PixelViewport().height / (2 * size);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 s) const {
    PixelRect r = PixelViewport();
    float unitsPerPixel = 1.0f / PixelsPerUnit();
    Vec2 c = Center();
    return {c.x + (s.x - (r.x + r.width * 0.5f)) * unitsPerPixel, c.y + (s.y - (r.y + r.height * 0.5f)) * unitsPerPixel};
}

Vec2 Camera::WorldToScreenPoint(Vec2 w) const {
    PixelRect r = PixelViewport();
    float ppu = PixelsPerUnit();
    Vec2 c = Center();
    return {r.x + r.width * 0.5f + (w.x - c.x) * ppu, r.y + r.height * 0.5f + (w.y - c.y) * ppu};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 s) const {
    PixelRect r = PixelViewport();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const {
    PixelRect r = PixelViewport();
    return ScreenToWorldPoint({r.x + v.x * r.width, r.y + v.y * r.height});
}

Vec2 Camera::WorldToViewportPoint(Vec2 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }

// The right and top edges are excluded, so viewports side by side do not both claim a point on
// their common border.
bool Camera::ContainsScreenPoint(Vec2 s) const {
    PixelRect r = PixelViewport();
    return s.x >= r.x && s.x < r.x + r.width && s.y >= r.y && s.y < r.y + r.height;
}

Affine2 Camera::WorldToTargetMatrix() const {
    PixelRect r = PixelViewport();
    float ppu = PixelsPerUnit();
    Vec2 c = Center();
    float screenH = static_cast<float>(Screen::Height());
    // Target y runs down from the top edge: y_target = H - y_screen.
    Affine2 m;
    m.a = ppu;
    m.b = 0;
    m.c = 0;
    m.d = -ppu;
    m.tx = r.x + r.width * 0.5f - c.x * ppu;
    // With H = 1080, a full viewport, 108 pixels per unit and the camera at 0, world y = 1 lands
    // at 540 - 108 = 432.
    m.ty = screenH - (r.y + r.height * 0.5f) + c.y * ppu;
    return m;
}

// An inactive node hides its whole subtree. Parents come before children, which is the order the
// stable sort keeps for equal depths.
static void CollectCameras(const Node& node, std::vector<Camera*>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (auto& c : node.Components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->Enabled() && !cam->IsDestroying()) out.push_back(cam);
    for (auto& ch : node.Children()) CollectCameras(*ch, out);
}

std::vector<Camera*> Camera::ActiveCameras(const Scene& scene) {
    std::vector<Camera*> out;
    CollectCameras(*scene.Root(), out);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

// Walks the whole scene on each call; among equal depths the first camera in tree order wins.
Camera* Camera::Main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    auto cams = ActiveCameras(e->GetScene());
    return cams.empty() ? nullptr : cams.front();
}

}  // namespace Torvane::Engine
