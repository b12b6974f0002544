// A frame of the level list as a player sees it: the real boot with the real content, the list
// opened from the home page, drawn by the software renderer into a 1920 x 1080 surface.
// Arguments: incremental drawing (1, the default: an idle list redraws only what changed, here
// the focused level's bobbing arrow) or every pixel every frame (0: the cost while the list
// scrolls or turns a page); scrolling (1: the list is dragged up and down all the time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderService.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/home/ChapterItem.h"
#include "ui/home/HomeList.h"
#include "ui/main/MainUI.h"

using namespace Torvane;

namespace {

void BM_LevelListFrameSoftware1080p(benchmark::State& state) {
    App::Boot::ResetProcessState();
    App::Options o;
    o.headless = true;
    o.width = 1920;
    o.height = 1080;
    o.screenshot = "unused.png";  // asks for the software renderer; nothing is saved here
    o.dataDir = (std::filesystem::temp_directory_path() / "torvane-list-bench").string();
    App::Boot boot(o);
    if (!boot.Start()) {
        state.SkipWithError(boot.Error().c_str());
        return;
    }
    Engine::Engine& engine = boot.GetEngine();
    auto* surface = dynamic_cast<Engine::SoftwareBackend*>(&engine.Service<Engine::RenderService>()->Backend());
    if (!surface) {
        state.SkipWithError("the boot did not draw in software");
        return;
    }
    for (int i = 0; i < 240 && !(HomeUI::MainUI::Current() && HomeUI::MainUI::Current()->IsCatalogueLoaded()); ++i)
        engine.Frame(App::Boot::kHeadlessFrame);
    HomeUI::MainUI* ui = HomeUI::MainUI::Current();
    if (!ui || !ui->IsCatalogueLoaded()) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    ui->OnClickShowLevels();
    for (int i = 0; i < 60; ++i) engine.Frame(App::Boot::kHeadlessFrame);
    auto* list = engine.GetScene().Root()->Find("Start/UI/Home/HomeList")->GetComponent<HomeUI::HomeList>();
    HomeUI::ChapterItem* page = list ? list->GetChapterItem(1) : nullptr;
    Engine::ScrollView* scroll = page ? page->_scrollRect.Get() : nullptr;
    if (!scroll) {
        state.SkipWithError("the level list has no page");
        return;
    }
    surface->SetIncremental(state.range(0) != 0);
    const bool scrolling = state.range(1) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (scrolling) scroll->SetVerticalNormalizedPosition(0.5f + 0.5f * std::sin(frame * 0.05f));
        engine.Frame(App::Boot::kHeadlessFrame);
        ++frame;
    }
    size_t triangles = 0;
    for (auto& b : engine.Service<Engine::RenderService>()->LastDrawList().Batches()) triangles += b.indices.size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_LevelListFrameSoftware1080p)
    ->ArgNames({"incremental", "scrolling"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
