#pragma once
// Where a frame's draw list goes: a window, a software surface, or nowhere.
#include "engine/render/DrawList.h"

namespace Torvane::Engine {

class Engine;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;

    // Called once when the render service takes the backend (a window hooks its event pump).
    virtual void Attach(Engine&) {}
    // The target's size in pixels; the service writes it to Screen before each frame.
    virtual void TargetSize(int& width, int& height) const = 0;
    // True while nothing should be drawn (a minimised or unfocused window).
    virtual bool Paused() const { return false; }
    // Draws and shows `list`. With `capture`, also copies the frame's pixels there and returns
    // whether it could.
    virtual bool Draw(const DrawList& list, Image* capture) = 0;
    // The pixels of the frame drawn last, when the backend still holds them.
    virtual bool ReadLastFrame(Image&) { return false; }
};

}  // namespace Torvane::Engine
