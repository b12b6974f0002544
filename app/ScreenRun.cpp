/*
 * Opens one named screen by checking once a frame whether the game is ready for it. Create looks
 * up the recipe, parses the level it may need and installs a frame hook. OnFrame then waits for
 * the catalogue, requests the level if there is one, lets it start and settle, and runs the
 * recipe's open action. All this waiting shares one frame limit, and passing it requests a quit
 * with kExitCannotStart.
 */
#include "app/ScreenRun.h"

#include "app/LevelRun.h"
#include "app/Options.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

namespace Torvane::App {

using namespace Torvane::Engine;

std::unique_ptr<ScreenRun> ScreenRun::Create(Torvane::Engine::Engine& engine, const std::string& name, std::string& error) {
    const HomeUI::ScreenRecipe* recipe = HomeUI::ScreenCatalog::Find(name);
    if (!recipe) {
        error = "no screen '" + name + "'; the screens are:";
        for (const std::string& n : HomeUI::ScreenCatalog::Names()) error += " " + n;
        return nullptr;
    }
    std::unique_ptr<ScreenRun> run(new ScreenRun(engine, *recipe));
    // CHAPTER:N, CHAPTER:@FOLDER, or CHAPTER:last for the chapter's last level.
    std::string level = recipe->level;
    // Turns "brain:last" into "brain:1": dropping the last four of ten characters keeps "brain:",
    // and the 1 is a placeholder that ParseLevel accepts. ResolveLevel puts in the real number
    // once the catalogue is loaded.
    if (level.size() > 5 && level.compare(level.size() - 5, 5, ":last") == 0) {
        run->last_ = true;
        level = level.substr(0, level.size() - 4) + "1";
    }
    if (!level.empty() && !OptionParser::ParseLevel(level, run->chapterId_, run->levelNumber_, run->resName_)) {
        error = "screen '" + name + "' names a bad level '" + recipe->level + "'";
        return nullptr;
    }
    // Installed after the recipe has passed its checks, so a failed Create leaves no hook behind.
    // The raw pointer stays good because the destructor removes the hook.
    run->hook_ = engine.AddStageHook(
        Stage::PlatformEvents, [r = run.get()] { r->OnFrame(); }, 110);
    return run;
}

bool ScreenRun::ResolveLevel() {
    const Bean::LevelListBean* chapter = Config::BuildConfig::GetChapterBean(chapterId_);
    if (!chapter || chapter->levels.empty()) return false;
    if (last_) levelNumber_ = static_cast<int>(chapter->levels.size());
    // A folder name without a match leaves the 0 that ParseLevel set, which the range check below
    // rejects.
    if (!resName_.empty())
        for (size_t i = 0; i < chapter->levels.size(); ++i)
            if (chapter->levels[i].resName == resName_) levelNumber_ = static_cast<int>(i) + 1;
    return levelNumber_ >= 1 && levelNumber_ <= static_cast<int>(chapter->levels.size());
}

ScreenRun::~ScreenRun() {
    if (hook_) engine_.RemoveStageHook(hook_);
}

void ScreenRun::OnFrame() {
    if (opened_ || engine_.QuitRequested()) return;
    HomeUI::MainUI* ui = HomeUI::MainUI::Current();
    if (!ui || ++waitFrames_ > LevelRun::kStartTimeoutFrames) {
        Log::Error("the screen did not open: the game did not get there");
        engine_.RequestQuit(LevelRun::kExitCannotStart);
        return;
    }
    if (!ui->IsCatalogueLoaded()) return;
    if (chapterId_ >= 0) {
        if (!requested_) {
            requested_ = true;
            if (!ResolveLevel()) {
                Log::Error("the screen's level is not in the catalogue");
                engine_.RequestQuit(LevelRun::kExitCannotStart);
                return;
            }
            // levelNumber_ counts from 1 and the call takes one less: level 3 is passed as 2.
            if (!ui->LoadGameLevel(chapterId_, levelNumber_ - 1)) engine_.RequestQuit(LevelRun::kExitCannotStart);
            return;
        }
        Game::IGameControl* game = HomeUI::UIManager::GetIGameControl();
        Game::BaseRescue* level = game ? game->GetRescueGame() : nullptr;
        if (!level || !level->HasStarted()) return;
        // Let the level's title bubble settle first, as a player would see it.
        if (++settleFrames_ < kSettleFrames) return;
    }
    // Set before the recipe runs, so the open action is tried once at most.
    opened_ = true;
    if (recipe_.open) Guard::Run("opening the screen", recipe_.open);
}

}  // namespace Torvane::App
