// Game start-up and level loading: start-up to the first frame with the catalogue loaded, and
// one level template's load (read, parse, build) and instantiation under the game holder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/Boot.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/GameTypes.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "ui/main/MainUI.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace {

using namespace Torvane;

std::filesystem::path ScratchData() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("torvane-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

// From nothing to the first frame after which the catalogue has loaded: engine and services,
// the start scene, and the frames the two catalogue loads take.
void BM_StartupToCatalogueFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = ScratchData();
    for (auto _ : state) {
        App::Boot::ResetProcessState();
        App::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.contentDir = TORVANE_SOURCE_CONTENT;
        auto boot = std::make_unique<App::Boot>(o);
        if (!boot->Start()) {
            state.SkipWithError("the start scene did not load");
            break;
        }
        int frames = 0;
        while (!HomeUI::MainUI::Current()->IsCatalogueLoaded() && frames < 120) {
            boot->GetEngine().Frame(App::Boot::kHeadlessFrame);
            ++frames;
        }
        state.counters["frames"] = frames;
        state.PauseTiming();
        // Tearing the run down is not start-up.
        boot.reset();
        state.ResumeTiming();
    }
    App::Boot::ResetProcessState();
    std::filesystem::remove_all(data);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_StartupToCatalogueFrame)->Unit(benchmark::kMillisecond);

// One level template read, parsed and built by a store that has not seen it, then copied into
// the scene with its components woken.
void BM_LevelTemplateLoadAndInstantiate(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
    Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine::Engine>();
        Engine::AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        Engine::AssetStore& store = Engine::AssetStore::Install(*engine, o);
        Engine::Node* holder = engine->GetScene().CreateNode("GameTf");
        state.ResumeTiming();
        auto tpl = store.LoadNow<Engine::TemplateAsset>("Brain_Lv/003/game.prefab");
        Engine::Node* level = Engine::Instantiate(tpl->Root(), holder);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LevelTemplateLoadAndInstantiate)->Unit(benchmark::kMicrosecond);

}  // namespace
