// Preferences: 10,000 changes in one frame, and what the frame's end pays for them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/storage/Preferences.h"

using namespace Torvane::Engine;

namespace {

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i) keys.push_back("bk_tq_ui_event_game_pass_1_" + std::to_string(i));
    return keys;
}

// The end of a frame in which 10,000 preferences changed: one write of the whole store.
// Arg: 1 = flushed to the disk (the default), 0 = without fdatasync.
void BM_Preferences10000ChangesFrameEnd(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "torvane-bench-prefs";
    std::filesystem::remove_all(dir);
    {
        Engine engine;
        PreferencesOptions o;
        o.dataDir = dir;
        o.syncToDisk = state.range(0) != 0;
        Preferences& prefs = Preferences::Install(engine, o);
        const std::vector<std::string> keys = Keys();
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            prefs.Save();  // the previous frame's write is in place, so this one is not skipped
            ++round;
            for (auto& k : keys) prefs.SetInt(k, round);
            state.ResumeTiming();
            engine.Frame(1.0 / 120);  // the frame's end writes them, once
        }
        if (prefs.HasUnsavedChanges()) state.SkipWithError("a frame's end left changes unwritten");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Preferences10000ChangesFrameEnd)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// From the first change to the file in place on the disk (what Save() waits for at shutdown).
void BM_Preferences10000ChangesSavedToDisk(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "torvane-bench-prefs-disk";
    std::filesystem::remove_all(dir);
    {
        Preferences prefs(PreferencesOptions{dir, true});
        const std::vector<std::string> keys = Keys();
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (auto& k : keys) prefs.SetInt(k, round);
            prefs.Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Preferences10000ChangesSavedToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
