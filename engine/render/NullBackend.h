#pragma once
// Draws nothing: fast headless runs and tests. The target is whatever size Screen holds (tests
// set it). The draw list is still built, so tests can inspect what would be drawn, and
// screenshots fall back to the software renderer.
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace Torvane::Engine {

class NullBackend : public RenderBackend {
public:
    const char* Name() const override { return "none"; }
    void TargetSize(int& w, int& h) const override {
        w = Screen::Width();
        h = Screen::Height();
    }
    bool Draw(const DrawList&, Image*) override { return false; }
};

}  // namespace Torvane::Engine
