/*
 * Renders draw lists into a memory surface and copies the pixels out on request. Create builds a
 * chain of surface, renderer and drawer, and Destroy takes it down; a resize does both. The
 * drawing switches are kept in the backend as well as in the drawer, so they survive a rebuild.
 */
#include "engine/render/SoftwareBackend.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace Torvane::Engine {

SoftwareBackend::SoftwareBackend(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    Create();
}

SoftwareBackend::~SoftwareBackend() { Destroy(); }

// On failure both pointers end up null, which is what Ok, Draw and ReadLastFrame test.
void SoftwareBackend::Create() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("render: cannot make a software surface of ") + std::to_string(width_) + "x" +
                   std::to_string(height_) + ": " + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    drawer_ = std::make_unique<SdlListDrawer>(renderer_, true);
    drawer_->SetTargetSurface(surface_);
    drawer_->SetFillRects(fillRects_);
    drawer_->SetIncremental(incremental_);
}

void SoftwareBackend::Destroy() {
    // Reverse order of creation: the drawer was built on the renderer, and the renderer draws into
    // the surface.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void SoftwareBackend::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The renderer_ test lets a call with an unchanged size try again after a failed creation.
    if (width == width_ && height == height_ && renderer_) return;
    Destroy();
    width_ = width;
    height_ = height;
    Create();
}

bool SoftwareBackend::Draw(const DrawList& list, Image* capture) {
    if (!renderer_) return false;
    drawer_->Draw(list, capture != nullptr);
    SDL_RenderPresent(renderer_);  // runs the queued commands into the surface
    // The result tells whether an image was filled, so a frame drawn without a capture also gives
    // false.
    return capture ? ReadLastFrame(*capture) : false;
}

bool SoftwareBackend::ReadLastFrame(Image& out) {
    if (!surface_) return false;
    out.width = width_;
    out.height = height_;
    out.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    // Copied row by row because the surface's pitch may be larger than width * 4 bytes.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * width_,
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    // Blended triangles leave the surface's alpha a step or two short of opaque; a frame is.
    for (uint32_t& p : out.pixels) p |= 0xFF000000u;
    ++out.version;
    return true;
}

}  // namespace Torvane::Engine

namespace Torvane::Engine {

void SoftwareBackend::SetFillRects(bool on) {
    fillRects_ = on;
    if (drawer_) drawer_->SetFillRects(on);
}

void SoftwareBackend::SetIncremental(bool on) {
    incremental_ = on;
    if (drawer_) drawer_->SetIncremental(on);
}

}  // namespace Torvane::Engine
