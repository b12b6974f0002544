#pragma once
// Boots the real start scene in-process, headless, with a temporary data folder and the real
// content, exactly as the binary does; then starts levels by chapter and number, steps frames of
// 1/120 s, injects input and reads the result and the log.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "tests/support/ScratchDir.h"
#include "ui/main/MainUI.h"

namespace Torvane::Game {
class BaseRescue;
class GameControl;
}  // namespace Torvane::Game

namespace Torvane::Test {

class GameHarness {
public:
    struct Settings {
        std::string lang;  // --lang; empty: the system's
        int screenWidth = 1920, screenHeight = 1080;
        std::string ads = "reward";   // --ads
        bool bridgeLog = false;       // --bridge-log to BridgeLogPath()
        std::string contentDir = {};  // empty: the source tree's content
    };
    GameHarness() : GameHarness(Settings{}) {}
    explicit GameHarness(Settings settings);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Boots and steps until the catalogue has loaded (false when it does not within a second).
    bool Boot();
    // Ends the running game and boots it again on the same data folder, as a player's restart.
    bool Restart();
    // Starts level `number` (1 is the first) of `chapterId` and steps until it runs.
    bool StartLevel(int chapterId, int number, double maxSeconds = 3);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the level has ended; false when it has not within `maxSeconds`.
    bool RunUntilResult(double maxSeconds);
    // Runs `torvane --headless --level CHAPTER:N --replay FILE --exit-on-result --frames F` in this
    // process (instead of Boot) and returns its exit code (App::LevelRun's codes).
    int RunReplay(int chapterId, int number, const std::string& replayFile, int maxFrames);
    // The same for a level named by its folder ("006"), as --level brain:@006 names it.
    int RunReplay(int chapterId, const std::string& resName, const std::string& replayFile, int maxFrames);

    // --- Input ---
    void KeyDown(Engine::KeyCode key) { Engine::Input::InjectKeyDown(key); }
    void KeyUp(Engine::KeyCode key) { Engine::Input::InjectKeyUp(key); }
    // A finger at a world point, through the game camera.
    void FingerDownAtWorld(int finger, Engine::Vec2 world);
    void FingerUpAtWorld(int finger, Engine::Vec2 world);

    // --- Outcome ---
    const std::optional<HomeUI::MainUI::GameOver>& Result() const { return result_; }
    const std::vector<Engine::LogMessage>& LogMessages() const { return log_; }
    // Texts of the game's own log lines with this tag, in order ("RunTrigger" gives
    // "-------RunTrigger :  GAME_START , 5 ,   "...).
    std::vector<std::string> LogLines(const std::string& tag) const;
    bool LogContains(const std::string& text) const;

    App::Boot& GetBoot() { return *boot_; }
    HomeUI::MainUI* MainUi() const { return HomeUI::MainUI::Current(); }
    Game::GameControl* Game() const;
    Game::BaseRescue* Level() const;
    const ScratchDir& DataDir() const { return data_; }
    std::string BridgeLogPath() const { return (data_.Path() / "bridge.jsonl").string(); }

private:
    App::Options HeadlessOptions() const;
    int RunReplay(int chapterId, int number, const std::string& resName, const std::string& replayFile, int maxFrames);

    Settings settings_;
    ScratchDir data_;
    std::unique_ptr<App::Boot> boot_;
    std::optional<HomeUI::MainUI::GameOver> result_;
    std::vector<Engine::LogMessage> log_;
    Engine::Log::ReceiverId receiver_ = 0;
};

}  // namespace Torvane::Test
