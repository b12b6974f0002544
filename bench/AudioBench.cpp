/*
 * Times how long ClipLoader takes to turn the text of two shipped clips, the music theme and the
 * jump effect, into audio clips. Each file is read before the loop, so disk access is not counted.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/ContentRoot.h"
#include "engine/audio/ClipLoader.h"

using namespace Torvane::Engine;

namespace {
std::string ReadShipped(const std::string& key) {
    std::ifstream in(ContentRoot(TORVANE_SOURCE_CONTENT).Resolve(key), std::ios::binary);
    // Copies the bytes unchanged, whitespace included; a file that cannot be opened gives an empty
    // string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// Synthesising clips happens at load: the theme bounds the start-up cost of music.
static void BM_SynthMusicTheme(benchmark::State& state) {
    const std::string text = ReadShipped("Audio/theme.music.json");
    for (auto _ : state) benchmark::DoNotOptimize(ClipLoader::FromText(text, "Audio/theme.music.json"));
}
BENCHMARK(BM_SynthMusicTheme)->Unit(benchmark::kMillisecond);

static void BM_SynthEffectJump(benchmark::State& state) {
    const std::string text = ReadShipped("Audio/jump.sfx.json");
    for (auto _ : state) benchmark::DoNotOptimize(ClipLoader::FromText(text, "Audio/jump.sfx.json"));
}
BENCHMARK(BM_SynthEffectJump)->Unit(benchmark::kMicrosecond);
