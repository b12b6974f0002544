#pragma once
// The desktop window: a resizable, high-DPI aware SDL window drawn with SDL's renderer
// (accelerated with vsync when the system offers it, else software). Its event pump runs in the
// PlatformEvents stage and hands every event to the input backend.
//
//   F11   toggles desktop fullscreen
//   F12   saves a screenshot ("torvane-YYYYMMDD-HHMMSS.png" in the screenshot folder)
//   closing the window asks the engine to quit (exit code 0)
//
// Drawing pauses while the window is minimised or, unless told otherwise, has lost the focus;
// the game itself keeps running (the app slows its loop meanwhile). Sound is held for as long as
// drawing is paused (AudioService::SetHeld), so nothing plays from a window nobody looks at, and
// goes on where it was when the window comes back.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlListDrawer.h"

namespace Torvane::Engine {

struct WindowOptions {
    std::string title = "Torvane";
    int width = 1280, height = 720;  // window points
    bool fullscreen = false;
    bool vsync = true;
    bool pauseWhenUnfocused = true;
    std::string screenshotDir;  // F12's folder; empty: the working directory
};

class WindowBackend : public RenderBackend {
public:
    // Opens the window. Null when there is no display or SDL refuses, with `error` saying why.
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options, std::string& error);
    ~WindowBackend() override;

    const char* Name() const override { return "window"; }
    void Attach(Engine& engine) override;
    void TargetSize(int& width, int& height) const override;
    bool Paused() const override;
    bool Draw(const DrawList& list, Image* capture) override;

    // Reads every pending SDL event (the PlatformEvents stage calls it).
    void PumpEvents();
    void ToggleFullscreen();
    bool Fullscreen() const;
    bool Minimised() const { return minimised_; }
    bool Focused() const { return focused_; }
    void SetPauseWhenUnfocused(bool pause);
    SDL_Window* Window() const { return window_; }
    const char* RendererName() const { return rendererName_.c_str(); }

private:
    WindowBackend() = default;
    void HandleWindowEvent(const SDL_WindowEvent& e);
    // Holds or releases the engine's audio to match Paused(); releases only a hold of its own.
    void SyncAudioHold();

    WindowOptions options_;
    Engine* engine_ = nullptr;
    int pumpHook_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlListDrawer> drawer_;
    std::string rendererName_;
    bool minimised_ = false;
    bool focused_ = true;  // until told otherwise: a window manager may never send focus events
    bool videoInited_ = false;
    bool holdingAudio_ = false;
};

}  // namespace Torvane::Engine
