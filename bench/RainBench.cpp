// Frame cost of rain: one cloud from the shipped template showering ten times at once, every 4 s,
// stepped in 1/120 s frames with the 0.02 s physics clock (800 drops falling at the peak). The
// counters give the most nodes the scene held and how many it holds once the last drops have
// landed: freed drops bring it back to where it began, however often it rains.
//
//   build/release/torvane-bench --benchmark_filter=Rain
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench/ContentWorld.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/obstacles/catalogue/nature/Cloud.h"

namespace {

using namespace Torvane;
using Engine::Node;

size_t CountNodes(const Node* n) {
    size_t count = 1;
    for (size_t i = 0; i < n->ChildCount(); ++i) count += CountNodes(n->Child(i));
    return count;
}

void BM_RainTenShowersFrame(benchmark::State& state) {
    {
        Bench::ContentWorld world;
        Engine::Engine& engine = world.engine;
        Node* level = world.level;
        Engine::Random::Seed(3);
        Node* n = world.Place("Cloud", {0, 3});
        auto* cloud = n->GetComponent<Game::Cloud>();
        cloud->bc_rain.clear();  // no sound device here
        engine.Frame(1.0 / 120);
        const size_t before = CountNodes(level);
        size_t peak = before;
        constexpr int kPeriod = 4 * 120;  // frames between rounds of ten showers
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % kPeriod == 0)
                for (int i = 0; i < 10; ++i) cloud->ShowRaindrop(-3);
            engine.Frame(1.0 / 120);
            state.PauseTiming();
            peak = std::max(peak, CountNodes(level));
            state.ResumeTiming();
        }
        for (int i = 0; i < kPeriod; ++i) engine.Frame(1.0 / 120);
        state.counters["nodes_before"] = static_cast<double>(before);
        state.counters["nodes_peak"] = static_cast<double>(peak);
        state.counters["nodes_after"] = static_cast<double>(CountNodes(level));
    }
}
BENCHMARK(BM_RainTenShowersFrame)->Iterations(4 * 4 * 120)->Unit(benchmark::kMillisecond);

}  // namespace
