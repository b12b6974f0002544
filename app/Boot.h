#pragma once
// Sets up one run of the game: the engine, its services (assets, preferences, ...), the component
// types, and the start scene. The desktop binary and in-process tests boot the same way.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace Torvane::App {

class Boot {
public:
    static constexpr const char* kStartScene = "Assets/Scenes/Start.prefab";
    static constexpr double kHeadlessFrame = 1.0 / 120.0;

    explicit Boot(Options options);
    ~Boot();

    // Installs the services and places the start scene in the scene. False when the start scene
    // cannot be loaded; the reason is logged and kept in Error().
    bool Start();
    // Runs frames of exactly 1/120 s: `frames` of them (-1: until the game asks to quit).
    // `realTime` paces them at 120 a second instead of as fast as they run. Returns the
    // process's exit code.
    int RunHeadless(bool realTime = false);

    Engine::Engine& GetEngine() { return *engine_; }
    const Options& GetOptions() const { return options_; }
    const std::string& Error() const { return error_; }

private:
    void InstallServices();

    Options options_;
    std::unique_ptr<Engine::Engine> engine_;
    std::string error_;
};

}  // namespace Torvane::App
