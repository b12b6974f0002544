/*
 * Times a 1/120 s frame of a bare engine and supplies the program's main.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

using namespace Torvane::Engine;

static void BM_EmptyFrameLoop(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.Frame(1.0 / 120.0);
}
BENCHMARK(BM_EmptyFrameLoop);

BENCHMARK_MAIN();
