/*
 * Runs the whole game inside the test process. Boot or RunReplay creates the App::Boot from the
 * settings; after Boot, StartLevel and the Step helpers advance the engine by fixed frames, so
 * Boot must come before them. The result arrives through a main UI listener during a frame and is
 * kept until the next StartLevel or Restart, while log messages gather for the harness's whole
 * life. Process-wide state is reset around each harness and on Restart, so one test does not
 * inherit another's.
 */
#include "tests/harness/GameHarness.h"

#include "bridge/NativeBridgeManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/play/GameControl.h"
#include "game/play/GameStaticManager.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {

GameHarness::GameHarness(Settings settings) : settings_(std::move(settings)) {
    App::Boot::ResetProcessState();
    receiver_ = Engine::Log::AddReceiver([this](const Engine::LogMessage& m) { log_.push_back(m); });
}

GameHarness::~GameHarness() {
    // The receiver captures `this`, so it must not outlive the harness. Removing it first also
    // means that messages from the shutdown below are not collected.
    Engine::Log::RemoveReceiver(receiver_);
    boot_.reset();
    App::Boot::ResetProcessState();
    // The screen size is static and Boot changes it, so the default is put back for whatever test
    // runs next.
    Engine::Screen::SetSize(1920, 1080);
}

App::Options GameHarness::HeadlessOptions() const {
    App::Options o;
    o.headless = true;
    o.dataDir = data_.Path().string();
    o.lang = settings_.lang;
    o.contentDir = settings_.contentDir.empty() ? std::string(TORVANE_SOURCE_CONTENT) : settings_.contentDir;
    o.width = settings_.screenWidth;
    o.height = settings_.screenHeight;
    o.ads = settings_.ads;
    if (settings_.bridgeLog) o.bridgeLog = BridgeLogPath();
    return o;
}

bool GameHarness::Boot() {
    Engine::Screen::SetSize(settings_.screenWidth, settings_.screenHeight);
    App::Options o = HeadlessOptions();
    boot_ = std::make_unique<App::Boot>(o);
    if (!boot_->Start()) return false;
    if (auto* ui = MainUi()) {
        ui->SetGameOverListener([this](const HomeUI::MainUI::GameOver& over) { result_ = over; });
    }
    // Allows 120 frames, one second. The check comes before the step, so a catalogue that is
    // already loaded costs no frame.
    for (int i = 0; i < 120; ++i) {
        if (MainUi() && MainUi()->IsCatalogueLoaded()) return true;
        Step();
    }
    return false;
}

bool GameHarness::Restart() {
    // The old game must be gone before the process state is reset and a new one starts. data_ is
    // untouched, so saves carry over, and log_ is too, so LogLines then covers both runs.
    boot_.reset();
    App::Boot::ResetProcessState();
    result_.reset();
    return Boot();
}

int GameHarness::RunReplay(int chapterId, int number, const std::string& replayFile, int maxFrames) {
    return RunReplay(chapterId, number, "", replayFile, maxFrames);
}

int GameHarness::RunReplay(int chapterId, const std::string& resName, const std::string& replayFile, int maxFrames) {
    return RunReplay(chapterId, 0, resName, replayFile, maxFrames);
}

// The public overloads identify the level either by number, with an empty name, or by name, with
// number 0.
int GameHarness::RunReplay(int chapterId, int number, const std::string& resName, const std::string& replayFile,
                           int maxFrames) {
    Engine::Screen::SetSize(settings_.screenWidth, settings_.screenHeight);
    App::Options o = HeadlessOptions();
    o.levelChapter = chapterId;
    o.levelNumber = number;
    o.levelResName = resName;
    o.replay = replayFile;
    o.exitOnResult = true;
    o.frames = maxFrames;
    boot_ = std::make_unique<App::Boot>(o);
    if (!boot_->Start()) return App::LevelRun::kExitCannotStart;
    return boot_->RunHeadless();
}

bool GameHarness::StartLevel(int chapterId, int number, double maxSeconds) {
    result_.reset();
    if (!boot_ || !boot_->StartLevel(chapterId, number)) return false;
    // The default of 3 seconds allows 360 frames.
    for (int i = 0; i < static_cast<int>(maxSeconds * 120); ++i) {
        Step();
        if (Level() && Game()->IsPlaying()) return true;
        if (Level() && Game()->IsPlotting()) return true;  // opened with a story under way
    }
    return false;
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) boot_->GetEngine().Frame(App::Boot::kHeadlessFrame);
}

// Rounds to the nearest frame: 0.03 s is 3.6 frames and steps 4.
void GameHarness::StepSeconds(double seconds) { Step(static_cast<int>(seconds * 120 + 0.5)); }

bool GameHarness::RunUntilResult(double maxSeconds) {
    // Checks for the result before each step, so it stops right after the frame that delivered it
    // and steps nothing if one is already there.
    for (int i = 0; i < static_cast<int>(maxSeconds * 120) && !result_; ++i) Step();
    return result_.has_value();
}

void GameHarness::FingerDownAtWorld(int finger, Engine::Vec2 world) {
    Engine::Camera* cam = Game() ? Game()->GameCamera.Get() : nullptr;
    // With no game or no camera there is nothing to convert the point with, and the event is
    // dropped silently.
    if (cam) Engine::Input::InjectFingerDown(finger, cam->WorldToScreenPoint(world));
}

void GameHarness::FingerUpAtWorld(int finger, Engine::Vec2 world) {
    Engine::Camera* cam = Game() ? Game()->GameCamera.Get() : nullptr;
    if (cam) Engine::Input::InjectFingerUp(finger, cam->WorldToScreenPoint(world));
}

std::vector<std::string> GameHarness::LogLines(const std::string& tag) const {
    std::vector<std::string> out;
    // Must match the game's log format exactly, spaces included. The rfind from position 0 accepts
    // the prefix only at the start of a line, so a tag quoted later in a message does not count.
    const std::string prefix = "-------" + tag + " :  ";
    for (auto& m : log_)
        if (m.text.rfind(prefix, 0) == 0) out.push_back(m.text);
    return out;
}

bool GameHarness::LogContains(const std::string& text) const {
    for (auto& m : log_)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

Game::GameControl* GameHarness::Game() const {
    // Null when no game control is registered or it is of another type; callers test for that.
    return dynamic_cast<Game::GameControl*>(HomeUI::UIManager::GetIGameControl());
}

Game::BaseRescue* GameHarness::Level() const { return Game() ? Game()->GetRescueGame() : nullptr; }

}  // namespace Torvane::Test
