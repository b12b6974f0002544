#pragma once
// A level started from the command line: it waits for the catalogue, starts the level the player
// would see as number N of its chapter, plays a recorded input (a replay) from the frame in which
// the level starts running, and, when asked to, ends the run with the outcome as the exit code.
//
// The replay's clock starts when the level runs, not when the process starts, so a replay does
// not depend on how many frames the loads take. Each frame of a replay counts as exactly 1/120 s
// (see docs/replay-format.md). A replay that starts at boot plays from the first frame instead
// and drives the screens themselves (pressing buttons by node path, waiting for nodes); the run
// then names no level, and its result is the last level's to end when the replay is over.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Replay.h"

namespace Torvane::App {

class LevelRun {
public:
    struct Settings {
        int chapterId = -1;        // -1: take the level from the replay's "level"
        int levelNumber = 0;       // as the player counts it, from 1
        std::string levelResName;  // the level by its folder name instead, when not empty
        std::string replayFile;
        bool exitOnResult = false;
    };

    // Exit codes of a run that ends with its level.
    static constexpr int kExitWon = 0;
    static constexpr int kExitLost = 1;
    static constexpr int kExitUnfinished = 2;   // the replay or the frame budget ran out first
    static constexpr int kExitCannotStart = 3;  // bad command line, level, replay or content

    // How long a run may wait for the catalogue, and then for the level to start, before it
    // gives up (a broken catalogue or level template never completes its load).
    static constexpr int kStartTimeoutFrames = 10 * 120;

    // Reads the replay (when one is named) and hooks the engine's frame. Null, with `error`, when
    // the replay cannot be read or no level is named at all.
    static std::unique_ptr<LevelRun> Create(Engine::Engine& engine, Settings settings, std::string& error);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // The main UI reports the end of the level (0.8 s after the level root's report).
    void OnGameOver(bool success);
    // The main UI could not load the level's template: the run cannot start.
    void OnLevelLoadFailed(const std::string& why);

    int ChapterId() const { return settings_.chapterId; }
    // As the player counts it; 0 until a level named by its folder has been found in the list.
    int LevelNumber() const { return settings_.levelNumber; }
    bool ReplayStarted() const { return player_ && playing_; }
    bool ReplayFinished() const { return player_ && player_->Finished(); }
    bool StartsAtBoot() const { return atBoot_; }

private:
    LevelRun(Engine::Engine& engine, Settings settings) : engine_(engine), settings_(std::move(settings)) {}
    void OnFrame();
    void OnBootFrame();
    void Fail(const std::string& why);
    // Turns a level named by its folder into its number in the chapter's list; false, with the
    // reason logged, when the chapter does not list it.
    bool FindLevelNumber();
    std::string LevelName() const;

    Engine::Engine& engine_;
    Settings settings_;
    std::optional<Engine::ReplayPlayer> player_;
    Engine::Engine::HookId hook_ = 0;
    bool requested_ = false;  // the level has been asked for
    bool playing_ = false;    // the level runs and the replay plays
    bool over_ = false;       // the main UI reported the end
    bool atBoot_ = false;     // the replay plays from the first frame and drives the screens
    int lastResult_ = -1;     // boot replays: the last level's end (kExitWon, kExitLost), -1 none
    int waitFrames_ = 0;
};

}  // namespace Torvane::App
