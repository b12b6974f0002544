// The screens' road: a cold start to the first drawn frame of the home page, and a press on a
// level to the level's first running frame (without the loading page's one-second hold).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

namespace {

using namespace Torvane;

std::filesystem::path ScratchData() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("torvane-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

App::Options Headless(const std::filesystem::path& data, bool draw) {
    App::Options o;
    o.headless = true;
    o.dataDir = data.string();
    o.contentDir = TORVANE_SOURCE_CONTENT;
    // A screenshot to take makes the headless run draw every frame with the software renderer.
    if (draw) o.screenshot = (data / "unused.png").string();
    return o;
}

bool HomeShown() {
    HomeUI::MainUI* ui = HomeUI::MainUI::Current();
    return ui && ui->IsCatalogueLoaded() && ui->_homeUI.Get() && ui->_homeUI->ActiveInHierarchy();
}

// From nothing to the end of the first frame that drew the home page (software renderer,
// 1920 x 1080): engine, services, start scene, catalogue loads, layout and drawing.
void BM_ColdStartToFirstHomeFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = ScratchData();
    for (auto _ : state) {
        App::Boot::ResetProcessState();
        auto boot = std::make_unique<App::Boot>(Headless(data, true));
        if (!boot->Start()) {
            state.SkipWithError("the start scene did not load");
            break;
        }
        int frames = 0;
        // The frame in which the home page becomes visible draws it.
        bool shown = false;
        while (!shown && frames < 240) {
            shown = HomeShown();
            boot->GetEngine().Frame(App::Boot::kHeadlessFrame);
            ++frames;
        }
        state.counters["frames"] = frames;
        state.PauseTiming();
        boot.reset();
        state.ResumeTiming();
    }
    App::Boot::ResetProcessState();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ColdStartToFirstHomeFrame)->Unit(benchmark::kMillisecond);

// A press on the first level at the home page to the level's first running frame: the loading
// page, the template's load, the title bubble, the hand-over and the level's start. The page's
// one-second hold is set to nothing here, so only the work is timed.
void BM_PressToFirstRunningFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = ScratchData();
    App::Boot::ResetProcessState();
    HomeUI::MainUI::SetMinLoadingSeconds(0);
    auto boot = std::make_unique<App::Boot>(Headless(data, false));
    if (!boot->Start()) {
        state.SkipWithError("the start scene did not load");
        return;
    }
    auto frame = [&] { boot->GetEngine().Frame(App::Boot::kHeadlessFrame); };
    for (int i = 0; i < 240 && !HomeShown(); ++i) frame();
    for (auto _ : state) {
        HomeUI::MainUI* ui = HomeUI::MainUI::Current();
        ui->LoadGameLevel(ui->CurrentChapter(), 0);
        int frames = 0;
        for (;; ++frames) {
            frame();
            Game::IGameControl* gc = HomeUI::UIManager::GetIGameControl();
            Game::BaseRescue* level = gc ? gc->GetRescueGame() : nullptr;
            if ((level && level->HasStarted() && gc->IsPlaying() && !ui->IsLoading()) || frames > 600) break;
        }
        state.counters["frames"] = frames;
        state.PauseTiming();
        ui->OnBackGame();
        for (int i = 0; i < 30; ++i) frame();
        state.ResumeTiming();
    }
    boot.reset();
    HomeUI::MainUI::SetMinLoadingSeconds(HomeUI::MainUI::kMinLoadingSeconds);
    App::Boot::ResetProcessState();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_PressToFirstRunningFrame)->Unit(benchmark::kMillisecond);

}  // namespace
