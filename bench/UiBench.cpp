// UI and text costs: a rendered-text cache hit, and hit testing of the pointer against 500 UI
// elements (the work the event system does per pointer per frame).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiService.h"

namespace {

using namespace Torvane::Engine;

void BM_TextCacheHit(benchmark::State& state) {
    TextStyle style;
    style.pixelSize = 36;
    style.wrapWidth = 600;
    const char* text = "Le chat a trouvé la porte de sortie.";
    TextRenderer::Instance().Render(text, style);
    for (auto _ : state) benchmark::DoNotOptimize(TextRenderer::Instance().Render(text, style));
}
BENCHMARK(BM_TextCacheHit);

// 500 images in a 25 x 20 grid filling the screen, every one a pointer target.
struct GridScene {
    Engine engine;
    UiService* ui;
    GridScene() {
        Canvas::SetScreenSize({1920, 1080});
        ui = UiService::Install(engine);
        ui->SetScreenSizeSource(nullptr);
        Node* canvas = engine.GetScene().CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 500; ++i) {
            Node* n = canvas->CreateChild("Cell");
            auto* rt = n->AddComponent<RectTransform>();
            rt->sizeDelta = {70, 50};
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->anchoredPosition = {40.0f + (i % 25) * 76.8f, 30.0f + (i / 25) * 54.0f};
            n->AddComponent<UiImage>();
        }
        ui->Refresh();
    }
};

void BM_UiHitTest500(benchmark::State& state) {
    GridScene scene;
    // The bottom-left cell is drawn first, so the search passes every other target to reach it.
    const Vec2 point{41, 31};
    for (auto _ : state) benchmark::DoNotOptimize(scene.ui->Raycast(point));
    state.counters["targets"] = static_cast<double>(scene.ui->TargetCount());
}
BENCHMARK(BM_UiHitTest500);

void BM_UiHitTest500Miss(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.ui->Raycast({5, 5}));
}
BENCHMARK(BM_UiHitTest500Miss);

void BM_UiRefresh500(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) scene.ui->Refresh();
}
BENCHMARK(BM_UiRefresh500);

}  // namespace
