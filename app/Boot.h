#pragma once
// Sets up one run of the game: the engine, its services (assets, preferences, ...), the component
// types, and the start scene. The desktop binary and in-process tests boot the same way.
#include <memory>
#include <string>

#include "app/LevelRun.h"
#include "app/Options.h"
#include "app/ScreenRun.h"
#include "engine/core/Engine.h"

namespace Torvane::App {

class Boot {
public:
    static constexpr const char* kStartScene = "Assets/Scenes/Start.prefab";
    static constexpr const char* kDemoScene = "Demo/Demo.prefab";
    static constexpr double kHeadlessFrame = 1.0 / 120.0;

    explicit Boot(Options options);
    ~Boot();

    // The one reset of every piece of process-wide state (the game's static managers, the UI
    // registry, messages, catalogue, loads, replay flag, bridge, input, language tables, clip
    // callbacks, sorting layers, the frame clock). The test runner calls it before every test,
    // and tests and benchmarks that boot the game more than once between boots, so that each is
    // a fresh start.
    static void ResetProcessState();

    // Installs the services and places the start scene (or, with --demo, the demo scene) in the
    // scene; with --level or --replay, sets up the level's run (LevelRun). False when the scene
    // cannot be loaded, the window cannot be opened or the replay cannot be read; the reason is
    // logged and kept in Error().
    bool Start();
    // Starts a level as the player would from the level list: `levelNumber` counts from 1. Waits
    // for the catalogue when it has not loaded yet. False for a place the catalogue lacks.
    bool StartLevel(int chapterId, int levelNumber);
    // Runs frames of exactly 1/120 s: `frames` of them (-1: until the game asks to quit).
    // `realTime` paces them at 120 a second instead of as fast as they run. Returns the
    // process's exit code (with --exit-on-result, LevelRun's codes; running out of frames first
    // is kExitUnfinished).
    int RunHeadless(bool realTime = false);
    // Runs frames in the window at the real pace until the window closes, the game quits or
    // `frames` have run. With a replay every frame counts as 1/120 s, as headless, so the replay
    // plays as recorded. Returns the process's exit code.
    int RunWindowed();

    Engine::Engine& GetEngine() { return *engine_; }
    // The command line's level run, or null without --level and --replay.
    LevelRun* GetLevelRun() const { return run_.get(); }
    const Options& GetOptions() const { return options_; }
    const std::string& Error() const { return error_; }

private:
    void InstallServices();
    bool InstallRender();
    // Saves --screenshot, if asked; returns `exitCode`.
    int Finish(int exitCode);

    Options options_;
    // The exit code when the frame budget ran out.
    int BudgetEnded() const { return options_.exitOnResult ? LevelRun::kExitUnfinished : 0; }

    std::unique_ptr<Engine::Engine> engine_;
    std::unique_ptr<LevelRun> run_;
    std::unique_ptr<ScreenRun> screen_;
    std::string error_;
};

}  // namespace Torvane::App
