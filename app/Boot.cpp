/*
 * Builds one run of the game and drives it to its exit code. Start creates the engine, installs
 * the services and then the renderer, places the opening scene and last attaches the optional
 * level and screen runs, each step using what the earlier ones put in place. A step that makes
 * Start fail leaves its reason in error_. After that RunHeadless or RunWindowed calls the engine's
 * Frame until something requests a quit or the frame budget is used up, and both leave through
 * Finish.
 */
#include "app/Boot.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/input/InputService.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Tessellator.h"
#include "engine/render/WindowBackend.h"
#include "engine/skeleton/SkeletonCatalog.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiService.h"
#include "bridge/BridgeCallLog.h"
#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "game/GameTypes.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/obstacles/SkeletonUtil.h"
#include "game/play/GameStaticManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "ui/ScreenList.h"
#include "ui/main/MainUI.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace Torvane::App {

using namespace Torvane::Engine;

Boot::Boot(Options options) : options_(std::move(options)) {}

// This state is static, so destroying a Boot does not clear it. A new piece of static state needs
// its reset here too, or it carries over into the next boot in the same process.
void Boot::ResetProcessState() {
    HomeUI::UIManager::Reset();
    HomeUI::MessageManager::Reset();
    Config::BuildConfig::ResetCatalogue();
    Util::LoadUtil::Reset();
    Manager::GameStaticManager::isReplay = false;
    NativeBridge::NativeBridgeManager::Reset();
    NativeBridge::EventReportManager::ResetIds();
    NativeBridge::BridgeCallLog::Close();
    Torvane::Engine::Input::Reset();
    Res::LangTextManager::Reset();
    Config::BuildConfig::SetLanguage(Config::Language::English);  // a screen or a test may have switched it
    Res::GlobalManager::manager->Destory();
    Util::SkeletonUtil::Reset();
    Torvane::Engine::SortingLayers::Reset();
    Torvane::Engine::Time::Reset();
}

// Members are destroyed in reverse order of declaration, so run_ goes before engine_. LevelRun's
// destructor removes its stage hook from the engine and needs it still alive; keep engine_
// declared first.
Boot::~Boot() = default;

// Types and screens are registered before Start loads a scene, and the asset store must be in
// place by then because Start fetches it from the engine.
void Boot::InstallServices() {
    RegisterEngineTypes(TypeRegistry::Instance());
    Game::RegisterGameTypes(TypeRegistry::Instance());
    HomeUI::RegisterScreens();
    SystemLanguage::SetOverride(options_.lang);

    AssetStore::Options assets;
    assets.contentDir = options_.contentDir;
    // Headless runs repeat exactly: each load completes in the frame after it started.
    assets.waitForLoads = options_.headless;
    AssetStore::Install(*engine_, assets);

    Preferences::Options prefs;
    prefs.dataDir = options_.dataDir;
    Preferences::Install(*engine_, prefs);

    InputService::Install(*engine_);
    PhysicsWorld::Install(*engine_);

    // Headless runs are silent; a desktop run without a sound card falls back to silence too.
    AudioService::Install(*engine_, options_.headless);

    TweenService::Install(*engine_);
    SkeletonCatalog::Install(*engine_);
    UiService::Install(*engine_);
}

bool Boot::InstallRender() {
    if (options_.headless) {
        // Each side falls back on its own: --width 800 alone gives a picture of 800 by 1080.
        int w = options_.width > 0 ? options_.width : 1920, h = options_.height > 0 ? options_.height : 1080;
        Screen::SetSize(w, h);
        Screen::SetDpiScale(1);
        // Pixels are drawn only when a screenshot wants them; otherwise the draw list is built
        // and dropped.
        std::unique_ptr<RenderBackend> backend;
        if (!options_.screenshot.empty()) backend = std::make_unique<SoftwareBackend>(w, h);
        RenderService::Install(*engine_, std::move(backend));
        return true;
    }
    WindowOptions window;
    // A size that was not given keeps the default of WindowOptions.
    if (options_.width > 0) window.width = options_.width;
    if (options_.height > 0) window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    // A scripted run (a frame count or a screenshot to take) must draw whether or not a window
    // manager gives it the focus.
    window.pauseWhenUnfocused = options_.frames < 0 && options_.screenshot.empty();
    window.screenshotDir = options_.dataDir;
    std::string why;
    auto backend = WindowBackend::Create(window, why);
    if (!backend) {
        error_ = why + ": run with --headless to play without one";
        Log::Error(error_);
        return false;
    }
    RenderService::Install(*engine_, std::move(backend));
    // The window's renderer draws the anti-aliasing fringes at no cost worth counting.
    ShapeLibrary::Instance().SetFeather(Tessellator::kFeather);
    // The SDL subsystems are started before the devices are opened. Headless runs have returned by
    // now and get no SDL input backend.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    SdlInputBackend::Install(*engine_)->OpenDevices();
    return true;
}

bool Boot::Start() {
    engine_ = std::make_unique<Torvane::Engine::Engine>();
    InstallServices();
    NativeBridge::DesktopAds ads = NativeBridge::DesktopAds::Reward;
    NativeBridge::NativeBridgeManager::ParseDesktopAds(options_.ads, ads);
    NativeBridge::NativeBridgeManager::SetDesktopAds(ads);
    // Opened before the scene is placed, so that bridge calls made while it comes up can be logged
    // as well.
    if (!options_.bridgeLog.empty() && !NativeBridge::BridgeCallLog::Open(options_.bridgeLog, error_)) {
        Log::Error(error_);
        return false;
    }
    if (!InstallRender()) return false;
    AssetStore& store = *engine_->Service<AssetStore>();
    const char* scene = options_.demo ? kDemoScene : kStartScene;
    // The start scene is in place before the first frame, as a scene the engine opens with.
    try {
        AssetPtr<TemplateAsset> start = store.LoadNow<TemplateAsset>(scene);
        Instantiate(start->Root(), engine_->GetScene().Root());
    } catch (const LoadError& e) {
        error_ = std::string(options_.demo ? "the demo scene" : "the start scene") + " failed to load: " + e.what();
        Log::Error(error_);
        return false;
    }
    // Chapter 0 is a real chapter (plot), so only a negative id means that none was named. With
    // --replay alone the id stays negative and LevelRun::Create looks to the replay for the level.
    if (options_.levelChapter >= 0 || !options_.replay.empty()) {
        LevelRun::Settings run;
        run.chapterId = options_.levelChapter;
        run.levelNumber = options_.levelNumber;
        run.levelResName = options_.levelResName;
        run.replayFile = options_.replay;
        run.exitOnResult = options_.exitOnResult;
        run_ = LevelRun::Create(*engine_, std::move(run), error_);
        if (!run_) {
            Log::Error(error_);
            return false;
        }
    }
    if (!options_.screen.empty()) {
        screen_ = ScreenRun::Create(*engine_, options_.screen, error_);
        if (!screen_) {
            Log::Error(error_);
            return false;
        }
    }
    // Set after run_ exists, because the listeners capture its raw pointer; they must not fire
    // once run_ is gone. Without a level run the result is still logged, but nothing acts on it.
    if (HomeUI::MainUI* ui = HomeUI::MainUI::Current()) {
        LevelRun* run = run_.get();
        ui->SetGameOverListener([run](const HomeUI::MainUI::GameOver& over) {
            Log::Info(std::string("level result: ") + (over.success ? "won" : "lost") +
                      (over.obsName.empty() ? "" : " (" + over.obsName + ")"));
            if (run) run->OnGameOver(over.success);
        });
        if (run) ui->SetLevelLoadFailedListener([run](const std::string& why) { run->OnLevelLoadFailed(why); });
    }
    return true;
}

bool Boot::StartLevel(int chapterId, int levelNumber) {
    HomeUI::MainUI* ui = HomeUI::MainUI::Current();
    if (!ui) {
        error_ = "the start scene has no main UI to start a level with";
        Log::Error(error_);
        return false;
    }
    // Players count levels from 1 while LoadGameLevel takes an index from 0: level 3 is passed as
    // 2.
    return ui->LoadGameLevel(chapterId, levelNumber - 1);
}

int Boot::RunHeadless(bool realTime) {
    auto next = std::chrono::steady_clock::now();
    // The cast rounds the pacing step down to whole clock ticks. Game time is not affected, since
    // Frame gets kHeadlessFrame itself.
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kHeadlessFrame));
    // A negative count means no limit; a count of 0 runs no frame and goes straight to
    // BudgetEnded.
    for (int f = 0; options_.frames < 0 || f < options_.frames; ++f) {
        if (realTime) {
            // The deadline moves on from the previous deadline, not from the current time, so late
            // wake-ups do not add up and a slow frame is made good by shorter waits after it.
            next += step;
            std::this_thread::sleep_until(next);
        }
        engine_->Frame(kHeadlessFrame);
        // Checked after the frame, so a quit requested in the last frame of the budget still
        // decides the exit code.
        if (engine_->QuitRequested()) return Finish(engine_->ExitCode());
    }
    return Finish(BudgetEnded());
}

int Boot::RunWindowed() {
    RenderService& render = *engine_->Service<RenderService>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int f = 0; options_.frames < 0 || f < options_.frames; ++f) {
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the start of the previous pass, so it includes that pass's delay.
        double delta = static_cast<double>(now - last) / frequency;
        last = now;
        // The first frame has no earlier one to measure against and would get a delta near zero,
        // so it counts as 1/120 s.
        engine_->Frame(f == 0 || !options_.replay.empty() ? kHeadlessFrame : delta);
        if (engine_->QuitRequested()) return Finish(engine_->ExitCode());
        // Without vsync (or while nothing is drawn) keep to the target frame rate rather than
        // spinning a core.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // While paused the loop makes about 20 passes a second, enough to keep handling events.
        double budget = render.Backend().Paused() ? 0.05 : 1.0 / Time::TargetFrameRate();
        // At a target of 60 the budget is 16.7 ms: a frame that took 4 ms is followed by a delay
        // of 12 ms, the fraction being cut off. One that took more than 15 ms gets none, which
        // leaves a frame already held back by vsync alone.
        if (spent < budget * 0.9) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    return Finish(BudgetEnded());
}

int Boot::Finish(int exitCode) {
    // A missing renderer or a failed save turns exit code 0 into 1. A code that is already
    // non-zero, such as 3, is kept, so the run's own outcome is not hidden.
    if (!options_.screenshot.empty())
        if (RenderService* render = engine_->Service<RenderService>();
            !render || !render->SaveScreenshot(options_.screenshot))
            return exitCode != 0 ? exitCode : 1;
    return exitCode;
}

}  // namespace Torvane::App
