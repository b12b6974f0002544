// Tween and skeleton costs. Goals: 1,000 running tweens updated in under 0.1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

using namespace Torvane::Engine;

// 1,000 endless yoyo moves on 1,000 nodes (one service update = one frame's tween stage).
static void BM_TweenUpdate(benchmark::State& state) {
    Engine engine;
    TweenService& tweens = TweenService::Install(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* n = engine.GetScene().CreateNode("n");
        Tween::LocalMoveX(n, 1.0f + static_cast<float>(i % 7), 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(i % 2 ? Ease::InOutSine : Ease::OutQuad);
    }
    for (auto _ : state) tweens.Update(1.0f / 120.0f, 1.0f / 120.0f);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);
