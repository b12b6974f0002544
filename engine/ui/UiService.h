#pragma once
// Runs the UI each frame: lays out every canvas (anchors, size fitters, layout groups), keeps the
// list of pointer targets in drawing order, and draws the canvases over the world into the draw
// list the renderer hands over. Install() also installs the event system.
//
// Screen points here are pixels with the origin at the bottom-left (the input's convention); the
// draw list is in the backend's pixels (top-left origin).
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

class Canvas;
class Graphic;

class UiService : public EngineService {
public:
    // Installs the UI service and the event system (pointer events stage) on the engine; the UI
    // draws through the render service's overlay pass when there is one.
    static UiService* Install(Engine& engine);
    static UiService* Current();  // of the current engine; null when not installed

    // Where the screen size comes from: the renderer's Screen once installed; with none (null)
    // the canvases keep the last size set with Canvas::SetScreenSize.
    void SetScreenSizeSource(std::function<Vec2()> source) { screenSize_ = std::move(source); }

    // Lays out every canvas and rebuilds the pointer targets.
    void Refresh();
    // Refreshes unless that already happened this frame (controls that read their layout before
    // the render stage: scroll views in LateUpdate).
    void EnsureLayout();
    // Appends every canvas's triangles (the renderer's overlay pass), refreshing first unless the
    // render stage already did this frame.
    void Draw(DrawList& list);
    // Stage order of the layout hook in the render stage: before the renderer draws.
    static constexpr int kLayoutHookOrder = -100;

    // The topmost pointer target under a screen point, or null.
    Graphic* Raycast(Vec2 screen) const;
    // Every pointer target under the point, topmost first.
    void RaycastAll(Vec2 screen, std::vector<Graphic*>& out) const;
    size_t TargetCount() const { return targets_.size(); }

    // Canvases in drawing order (sorting order, then the order they were enabled).
    std::vector<Canvas*> SortedCanvases() const;

private:
    struct Target {
        Graphic* graphic;
        Affine2 screenToLocal;
        UiRect rect;  // local
        UiRect clip;  // screen, bottom-left origin
        bool clipped;
    };
    void Layout(Canvas& canvas);

    std::function<Vec2()> screenSize_;
    uint64_t laidOutFrame_ = ~0ull;
    uint64_t ensuredFrame_ = ~0ull;
    bool overlayAdded_ = false;
    std::vector<Target> targets_;  // drawing order: the last is on top
};

}  // namespace Torvane::Engine
