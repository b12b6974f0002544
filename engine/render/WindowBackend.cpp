/*
 * Builds the SDL window and renderer, then keeps window state, engine and audio in step with what
 * SDL reports. Create does all the SDL setup, and Attach hooks PumpEvents into the engine's
 * PlatformEvents stage, from which window events update the minimised and focus flags. Paused is
 * computed from those flags, and SyncAudioHold carries its result to the audio service. Drawing
 * goes through a list drawer that depends on the renderer, which depends on the window, so
 * teardown runs in the reverse order of creation.
 */
#include "engine/render/WindowBackend.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"

namespace Torvane::Engine {

namespace {
// Before the input backend's own platform-stage work, so this frame's events reach it first.
constexpr int kPumpOrder = -100;
}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options, std::string& error) {
    // The hints come before SDL_InitSubSystem because SDL reads DPI awareness while the video
    // driver starts.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on every early return destroys the half-built object, and the destructor frees
    // just the parts that exist. The constructor is private, so make_unique cannot be used.
    std::unique_ptr<WindowBackend> w(new WindowBackend());
    w->videoInited_ = true;
    // Without a display SDL quietly falls back to drivers that show nothing; a window nobody can
    // see is an error unless those drivers were asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string d = driver ? driver : "";
    // With SDL_VIDEODRIVER=dummy both names are "dummy" and creation goes on; with the variable
    // unset the same driver is refused.
    if ((d == "offscreen" || d == "dummy") && !(asked && d == asked)) {
        error = "no display to open a window on (SDL found only its '" + d + "' video driver)";
        return nullptr;
    }
    w->options_ = options;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A size that is zero or negative falls back per axis: 0x600 opens as 1280x600.
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720,
                                  flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    // The second try drops both acceleration and vsync, so a machine without a usable GPU driver
    // still gets a picture.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    bool software = false;
    // If the query fails, the name stays empty and the drawer is told the renderer is not
    // software.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->rendererName_ = info.name;
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    w->drawer_ = std::make_unique<SdlListDrawer>(w->renderer_, software);
    int dw = 0, dh = 0;
    // Besides giving the size for the log, this sets the first DPI scale on Screen.
    w->TargetSize(dw, dh);
    Log::Info("render: window " + std::to_string(dw) + "x" + std::to_string(dh) + " pixels, renderer " + w->rendererName_);
    return w;
}

WindowBackend::~WindowBackend() {
    // A backend replaced during the run must not leave its pump behind.
    if (engine_ && pumpHook_) engine_->RemoveStageHook(pumpHook_);
    // A window that goes while minimised must not leave the sound held for good.
    if (holdingAudio_ && engine_)
        if (AudioService* audio = engine_->Service<AudioService>()) audio->SetHeld(false);
    // Textures belong to the renderer, so the drawer lets go of them before the renderer is
    // destroyed; the window and the video subsystem follow.
    if (drawer_) drawer_->ReleaseTextures();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Attach(Engine& engine) {
    // Attaching again takes the old hook off the earlier engine first, which has to happen before
    // engine_ is overwritten.
    if (engine_ && pumpHook_) engine_->RemoveStageHook(pumpHook_);
    engine_ = &engine;
    // The hook captures a bare this, so it must be removed before the object dies.
    pumpHook_ = engine.AddStageHook(
        Stage::PlatformEvents, [this] { PumpEvents(); }, kPumpOrder);
}

// Reports pixels, falling back to the window's size in points when the renderer gives no usable
// answer. Though const, it also refreshes the global DPI scale: 2560 pixels across a window 1280
// points wide gives 2.0. A window width of zero leaves the old scale, avoiding a division by zero.
void WindowBackend::TargetSize(int& width, int& height) const {
    width = height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
        SDL_GetWindowSize(window_, &width, &height);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0) Screen::SetDpiScale(static_cast<float>(width) / static_cast<float>(ww));
}

bool WindowBackend::Paused() const { return minimised_ || (options_.pauseWhenUnfocused && !focused_); }

// Applies the change to the sound at once: turning the option off while the window is visible but
// unfocused releases the hold without waiting for the next pump.
void WindowBackend::SetPauseWhenUnfocused(bool pause) {
    options_.pauseWhenUnfocused = pause;
    SyncAudioHold();
}

void WindowBackend::SyncAudioHold() {
    AudioService* audio = engine_ ? engine_->Service<AudioService>() : nullptr;
    if (!audio) {
        // With no service there is nothing to hold. Forgetting the hold means a service that turns
        // up while the window is paused still gets its SetHeld(true).
        holdingAudio_ = false;
        return;
    }
    bool want = Paused();
    // SetHeld is called on changes only, so a hold that this window did not place is not released
    // by each pump.
    if (want == holdingAudio_) return;
    audio->SetHeld(want);
    holdingAudio_ = want;
}

bool WindowBackend::Fullscreen() const {
    // Either kind of fullscreen counts, so any overlapping bit is enough.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void WindowBackend::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("render: cannot change fullscreen: ") + SDL_GetError());
}

void WindowBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        // Sent for resizes by the user and by the program alike, so a fullscreen switch also
        // passes through here and Screen gets the new pixel size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0, h = 0;
            TargetSize(w, h);
            Screen::SetSize(w, h);
            break;
        }
        default: break;
    }
}

void WindowBackend::PumpEvents() {
    SdlInputBackend* input = SdlInputBackend::Current();
    InputWindowInfo info = InputWindowInfo::Of(window_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (engine_) engine_->RequestQuit(0);
        } else if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
            HandleWindowEvent(e.window);
            // Taken again because the event may have changed the window; later events in this same
            // loop then reach the input backend with current geometry.
            info = InputWindowInfo::Of(window_);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            // Key repeats are filtered out above, otherwise holding F11 would flip the mode over
            // and over.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
            if (e.key.keysym.scancode == SDL_SCANCODE_F12)
                if (RenderService* render = RenderService::Current())
                    render->RequestScreenshot(Screenshot::TimestampedName(options_.screenshotDir));
        }
        // Quit, window and shortcut events are passed on too, so F11 and F12 remain visible to the
        // input backend.
        if (input) input->HandleEvent(e, info);
    }
    // Every pump rather than on the window events alone: the audio may arrive after the window.
    SyncAudioHold();
}

// Draws the list, optionally copies the result into capture, then presents. The return value tells
// only whether a capture was read: it is false when none was requested, even though the frame was
// shown.
bool WindowBackend::Draw(const DrawList& list, Image* capture) {
    drawer_->Draw(list);
    bool captured = false;
    if (capture) {
        // The back buffer is only defined until it is shown: read it first.
        int w = 0, h = 0;
        TargetSize(w, h);
        capture->width = w;
        capture->height = h;
        capture->pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        // One uint32_t per pixel with no padding makes the row pitch w * 4 bytes, so 1280 pixels
        // take 5120.
        captured = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, capture->pixels.data(), w * 4) == 0;
        if (!captured) Log::Warning(std::string("render: cannot read the window's pixels: ") + SDL_GetError());
        // A window's alpha channel means nothing; a picture of it is opaque.
        for (uint32_t& p : capture->pixels) p |= 0xFF000000u;
        ++capture->version;
    }
    SDL_RenderPresent(renderer_);
    return captured;
}

}  // namespace Torvane::Engine
