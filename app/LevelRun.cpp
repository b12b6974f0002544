#include "app/LevelRun.h"

#include "app/NodeLocator.h"
#include "app/Options.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

namespace Torvane::App {

using namespace Torvane::Engine;

std::unique_ptr<LevelRun> LevelRun::Create(Torvane::Engine::Engine& engine, Settings settings, std::string& error) {
    std::optional<ReplayScript> script;
    if (!settings.replayFile.empty()) {
        try {
            script = ReplayScript::Load(settings.replayFile);
        } catch (const std::exception& e) {
            error = std::string("the replay cannot be played: ") + e.what();
            return nullptr;
        }
        // The command line's level wins over the one the replay was recorded in.
        if (settings.chapterId < 0 && !script->StartsAtBoot() && !script->Level().empty() &&
            !OptionParser::ParseLevel(script->Level(), settings.chapterId, settings.levelNumber, settings.levelResName)) {
            error = settings.replayFile + ": \"level\" must be CHAPTER:N (brain:3) or CHAPTER:@FOLDER (brain:@006), not '" +
                    script->Level() + "'";
            return nullptr;
        }
    }
    bool atBoot = script && script->StartsAtBoot();
    if (settings.chapterId < 0 && !atBoot) {
        error = settings.replayFile.empty() ? "no level to run"
                                            : settings.replayFile + " names no level: add --level CHAPTER:N";
        return nullptr;
    }
    std::unique_ptr<LevelRun> run(new LevelRun(engine, std::move(settings)));
    run->atBoot_ = atBoot;
    if (script) {
        // World points go through the main camera of the frame the event fires in, so a camera
        // that moves or zooms is followed.
        run->player_.emplace(
            std::move(*script),
            [](Vec2 world) {
                Camera* cam = Camera::Main();
                return cam ? cam->WorldToScreenPoint(world) : world;
            },
            [&engine](const std::string& path) { return LocateNode(engine.GetScene(), path); });
    }
    // After the platform's own events, before the frame's input state is built from them.
    run->hook_ = engine.AddStageHook(
        Stage::PlatformEvents, [r = run.get()] { r->OnFrame(); }, 100);
    return run;
}

LevelRun::~LevelRun() {
    if (hook_) engine_.RemoveStageHook(hook_);
}

void LevelRun::Fail(const std::string& why) {
    Log::Error(why);
    engine_.RequestQuit(kExitCannotStart);
}

std::string LevelRun::LevelName() const {
    return settings_.levelResName.empty() ? std::to_string(settings_.levelNumber) : "@" + settings_.levelResName;
}

bool LevelRun::FindLevelNumber() {
    if (settings_.levelResName.empty()) return true;
    const Bean::LevelListBean* chapter = Config::BuildConfig::GetChapterBean(settings_.chapterId);
    if (chapter)
        for (size_t i = 0; i < chapter->levels.size(); ++i)
            if (chapter->levels[i].resName == settings_.levelResName) {
                settings_.levelNumber = static_cast<int>(i) + 1;
                return true;
            }
    Log::Error("the level list of chapter " + std::to_string(settings_.chapterId) + " has no level in folder '" +
               settings_.levelResName + "'");
    return false;
}

void LevelRun::OnGameOver(bool success) {
    if (atBoot_) {
        // A scripted session goes on through the result to whatever the script presses next.
        lastResult_ = success ? kExitWon : kExitLost;
        return;
    }
    over_ = true;
    if (settings_.exitOnResult) engine_.RequestQuit(success ? kExitWon : kExitLost);
}

void LevelRun::OnBootFrame() {
    if (player_->Finished()) {
        if (!player_->Failure().empty()) return Fail("the replay failed: " + player_->Failure());
        if (settings_.exitOnResult) engine_.RequestQuit(lastResult_ >= 0 ? lastResult_ : kExitUnfinished);
        return;
    }
    playing_ = true;
    player_->Step();
}

void LevelRun::OnLevelLoadFailed(const std::string& why) {
    if (over_ || playing_) return;
    over_ = true;
    // The main UI has logged the load's message; this says what it means for the run.
    Log::Error("level " + std::to_string(settings_.levelNumber) + " of chapter " + std::to_string(settings_.chapterId) +
               " cannot start: " + why);
    engine_.RequestQuit(kExitCannotStart);
}

void LevelRun::OnFrame() {
    if (over_ || engine_.QuitRequested()) return;
    if (atBoot_ && player_) {
        // A level asked for on the command line still starts, while the replay plays from boot.
        if (settings_.chapterId >= 0 && !requested_)
            if (HomeUI::MainUI* ui = HomeUI::MainUI::Current(); ui && ui->IsCatalogueLoaded()) {
                requested_ = true;
                if (FindLevelNumber()) ui->LoadGameLevel(settings_.chapterId, settings_.levelNumber - 1);
            }
        return OnBootFrame();
    }
    HomeUI::MainUI* ui = HomeUI::MainUI::Current();
    if (!ui) return Fail("the start scene has no main UI to start a level with");
    if (!requested_) {
        if (!ui->IsCatalogueLoaded()) {
            if (++waitFrames_ > kStartTimeoutFrames) Fail("the level catalogue did not load");
            return;
        }
        requested_ = true;
        waitFrames_ = 0;
        if (!FindLevelNumber()) return engine_.RequestQuit(kExitCannotStart);
        // The main UI says which level it lacks.
        if (!ui->LoadGameLevel(settings_.chapterId, settings_.levelNumber - 1)) engine_.RequestQuit(kExitCannotStart);
        return;
    }
    Game::IGameControl* game = HomeUI::UIManager::GetIGameControl();
    Game::BaseRescue* level = game ? game->GetRescueGame() : nullptr;
    if (!playing_) {
        if (!level || !level->HasStarted()) {
            if (++waitFrames_ > kStartTimeoutFrames)
                Fail("level " + LevelName() + " of chapter " + std::to_string(settings_.chapterId) + " did not start");
            return;
        }
        playing_ = true;
    }
    if (!player_) return;
    if (!player_->Finished()) {
        player_->Step();
        return;
    }
    // A level that already reported its end still shows its result after a short delay.
    bool ended = level && (level->HasReportedPass() || level->HasReportedFail());
    if (settings_.exitOnResult && !ended) {
        Log::Info("the replay ended before the level did");
        engine_.RequestQuit(kExitUnfinished);
    }
}

}  // namespace Torvane::App
