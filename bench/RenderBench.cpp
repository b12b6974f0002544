#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Boot.h"
#include "app/Options.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/Tessellator.h"
#include "engine/render/SoftwareBackend.h"
#include "game/GameTypes.h"

using namespace Torvane::Engine;

namespace {

// A frame of the demo as `torvane --headless --demo --screenshot` runs it: the whole boot (UI
// panel and text included), drawn by the software renderer into a 1920 x 1080 surface.
// Arguments: anti-aliasing fringe (1, as windowed runs draw) or not (0, as headless runs draw);
// incremental drawing (1, the default: only what changed since the frame before is redrawn) or
// every pixel every frame (0: the cost of a frame where everything moves).
void BM_DemoFrameSoftware1080p(benchmark::State& state) {
    Torvane::App::Options o;
    o.headless = true;
    o.demo = true;
    o.screenshot = "unused.png";  // asks for the software renderer; nothing is saved here
    o.dataDir = (std::filesystem::temp_directory_path() / "torvane-render-bench").string();
    Torvane::App::Boot boot(o);
    if (!boot.Start()) {
        state.SkipWithError(boot.Error().c_str());
        return;
    }
    ShapeLibrary::Instance().SetFeather(state.range(0) ? Tessellator::kFeather : 0);
    Engine& engine = boot.GetEngine();
    auto* surface = dynamic_cast<SoftwareBackend*>(&engine.Service<RenderService>()->Backend());
    if (!surface) {
        state.SkipWithError("the boot did not draw in software");
        return;
    }
    surface->SetIncremental(state.range(1) != 0);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 120.0);
    for (auto _ : state) engine.Frame(1.0 / 120.0);
    size_t triangles = 0;
    for (auto& b : engine.Service<RenderService>()->LastDrawList().Batches()) triangles += b.indices.size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
    ShapeLibrary::Instance().SetFeather(0);
}
BENCHMARK(BM_DemoFrameSoftware1080p)
    ->ArgNames({"fringe", "incremental"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// Building the draw list alone (no pixels): the cost a headless run without screenshots pays.
void BM_DemoDrawListOnly(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Instance());
    Torvane::Game::RegisterGameTypes(TypeRegistry::Instance());
    Engine engine;
    AssetStore& store = AssetStore::Install(engine);
    Screen::SetSize(1920, 1080);
    RenderService& render = RenderService::Install(engine);
    Instantiate(store.LoadNow<TemplateAsset>("Demo/Demo.prefab")->Root(), engine.GetScene().Root());
    engine.Frame(1.0 / 120.0);
    DrawList list;
    for (auto _ : state) {
        render.BuildDrawList(engine.GetScene(), list);
        benchmark::DoNotOptimize(list.Batches().data());
    }
}
BENCHMARK(BM_DemoDrawListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
