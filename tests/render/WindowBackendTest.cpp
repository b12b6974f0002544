/*
 * Drives a window through SDL's event queue and checks what follows for drawing, sound,
 * screenshots, fullscreen and quitting. The fixture creates the window, hands it to the render
 * service and keeps a plain pointer to it. A test pushes an event and then calls Frame, which
 * takes it from the queue, so results are checked after that call. Where no window can be created,
 * the tests are skipped with the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowBackend.h"
#include "tests/support/GlDriverHold.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::Engine;

namespace {

// Runs where SDL can open a window: a display, or the offscreen driver the test run asks for.
struct WindowFixture : ::testing::Test {
    // Declared before the engine, and so destroyed after it: the folder is there for as long as
    // the window may write to it.
    Torvane::Test::ScratchDir shots;
    Engine engine;
    // Not owned: the render service holds the backend, so this pointer is dead once the backend is
    // replaced.
    WindowBackend* window = nullptr;

    void SetUp() override {
        WindowOptions o;
        o.width = 320;
        o.height = 180;
        o.vsync = false;
        o.screenshotDir = shots.Path().string();
        std::string why;
        Torvane::Test::HoldGlDriver();
        auto w = WindowBackend::Create(o, why);
        // Skipping returns from SetUp at once. The test body does not run, but TearDown does, so
        // it must not use the window.
        if (!w) GTEST_SKIP() << why;
        // Taken before the move below, which leaves w empty.
        window = w.get();
        RenderService::Install(engine, std::move(w));
        auto* cam = engine.GetScene().CreateNode("Camera")->AddComponent<Camera>();
        cam->backgroundColor = {0, 1, 0, 1};
    }
    void TearDown() override { Screen::SetSize(1920, 1080); }

    // Puts a window event in the queue without touching the real window. SDL copies the event, so
    // a local one will do, and the id marks it as meant for this window.
    void Push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        e.window.windowID = SDL_GetWindowID(window->Window());
        SDL_PushEvent(&e);
    }
    // Fills in the scancode and not the key symbol, so shortcuts tested this way must go by
    // scancode.
    void PushKey(SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        e.key.windowID = SDL_GetWindowID(window->Window());
        SDL_PushEvent(&e);
    }
};

}  // namespace

TEST_F(WindowFixture, DrawsFramesAndReadsThemBack) {
    engine.Frame(1.0 / 120.0);
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 180);
    Image frame;
    ASSERT_TRUE(RenderService::Current()->LastFrame(frame));
    ASSERT_EQ(frame.width, 320);
    // The middle pixel: row 90, column 160. Nothing but the camera's green background is in the
    // scene.
    uint32_t p = frame.pixels[90 * 320 + 160];
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0, 2);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 255, 2);
}

TEST_F(WindowFixture, PausesWhileMinimisedOrUnfocusedAndQuitsOnClose) {
    RenderService& render = *RenderService::Current();
    engine.Frame(1.0 / 120.0);
    uint64_t drawn = render.FramesDrawn();
    Push(SDL_WINDOWEVENT_MINIMIZED);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(window->Paused());
    EXPECT_EQ(render.FramesDrawn(), drawn) << "nothing drawn while minimised";
    // Both events are handled in one frame. The restore ends the first reason to pause, so the
    // pause seen next comes from the lost focus alone.
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(window->Paused());
    // The setting acts at once, with no frame needed before the next check.
    window->SetPauseWhenUnfocused(false);
    EXPECT_FALSE(window->Paused());
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.Frame(1.0 / 120.0);
    // Drawing has started again, as the count has risen past the value taken before the window was
    // minimised.
    EXPECT_GT(render.FramesDrawn(), drawn);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.ExitCode(), 0);
}

TEST_F(WindowFixture, HoldsTheSoundWhileMinimisedOrUnfocused) {
    // Installed after the window, as a boot may do.
    AudioService* audio = AudioService::Install(engine, true);
    engine.Frame(1.0 / 120.0);
    EXPECT_FALSE(audio->Held());
    struct Step {
        Uint8 event;
        bool held;
    };
    // The order matters: each event starts from the state left by the one before, so a hold is
    // always followed by its release.
    const Step steps[] = {{SDL_WINDOWEVENT_MINIMIZED, true},
                          {SDL_WINDOWEVENT_RESTORED, false},
                          {SDL_WINDOWEVENT_FOCUS_LOST, true},
                          {SDL_WINDOWEVENT_FOCUS_GAINED, false}};
    for (const Step& s : steps) {
        Push(s.event);
        engine.Frame(1.0 / 120.0);
        EXPECT_EQ(audio->Held(), s.held) << "after window event " << int(s.event);
    }
    // A run that keeps drawing without the focus keeps its sound too.
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(audio->Held());
    // Turning the setting off releases a hold already in place, again without waiting for a frame.
    window->SetPauseWhenUnfocused(false);
    EXPECT_FALSE(audio->Held());
    // Someone else's hold is not the window's to release.
    audio->SetHeld(true);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(audio->Held());
    audio->SetHeld(false);
    // A window freed while minimised lets the sound go.
    Push(SDL_WINDOWEVENT_MINIMIZED);
    engine.Frame(1.0 / 120.0);
    EXPECT_TRUE(audio->Held());
    // Removing the backend destroys the window, which has to release its hold on the way out. The
    // fixture's window pointer must not be used after this line.
    RenderService::Current()->SetBackend(nullptr);
    EXPECT_FALSE(audio->Held());
}

TEST_F(WindowFixture, F12SavesAScreenshotAndF11TogglesFullscreen) {
    PushKey(SDL_SCANCODE_F12);
    engine.Frame(1.0 / 120.0);
    int pngs = 0;
    // Counts PNG files whose names begin with "torvane-"; rfind with position 0 matches at the
    // very start only. The folder is the fixture's own, so one key press must leave exactly one.
    for (auto& f : std::filesystem::directory_iterator(shots.Path()))
        pngs += f.path().extension() == ".png" && f.path().filename().string().rfind("torvane-", 0) == 0;
    EXPECT_EQ(pngs, 1);

    // The starting state is remembered, so a toggle that works can be undone and checked in both
    // directions.
    bool before = window->Fullscreen();
    PushKey(SDL_SCANCODE_F11);
    engine.Frame(1.0 / 120.0);
    // Drivers without a desktop (offscreen) may refuse; the toggle must at least not break drawing.
    if (window->Fullscreen() != before) {
        PushKey(SDL_SCANCODE_F11);
        engine.Frame(1.0 / 120.0);
        EXPECT_EQ(window->Fullscreen(), before);
    }
    EXPECT_GT(RenderService::Current()->FramesDrawn(), 0u);
}
