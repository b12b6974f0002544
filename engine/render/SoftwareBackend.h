#pragma once
// Headless drawing with SDL's software renderer on a memory surface (RGBA, 8 bits a channel):
// screenshots without a display. Needs no video driver.
#include <SDL.h>

#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlListDrawer.h"

namespace Torvane::Engine {

class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend(int width = 1920, int height = 1080);
    ~SoftwareBackend() override;

    // False when the surface could not be made (out of memory); Draw then does nothing.
    bool Ok() const { return renderer_ != nullptr; }
    const char* Name() const override { return "software"; }
    void TargetSize(int& w, int& h) const override {
        w = width_;
        h = height_;
    }
    void SetSize(int width, int height);
    bool Draw(const DrawList& list, Image* capture) override;
    bool ReadLastFrame(Image& out) override;
    // Whether one-colour rectangles are filled as rectangles (see SdlListDrawer); on by default.
    // Tests turn it off to compare with plain triangles.
    void SetFillRects(bool on);
    // Whether frames redraw only what changed since the frame before (the surface keeps the
    // rest); on by default. A frame that is captured is always drawn whole.
    void SetIncremental(bool on);

private:
    void Create();
    void Destroy();
    int width_, height_;
    bool fillRects_ = true;
    bool incremental_ = true;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlListDrawer> drawer_;
};

}  // namespace Torvane::Engine
