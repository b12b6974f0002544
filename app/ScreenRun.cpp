#include "app/ScreenRun.h"

#include "app/LevelRun.h"
#include "app/Options.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

namespace Torvane::App {

using namespace Torvane::Engine;

std::unique_ptr<ScreenRun> ScreenRun::Create(Engine::Engine& engine, const std::string& name, std::string& error) {
    const HomeUI::ScreenRecipe* recipe = HomeUI::ScreenCatalog::Find(name);
    if (!recipe) {
        error = "no screen '" + name + "'; the screens are:";
        for (const std::string& n : HomeUI::ScreenCatalog::Names()) error += " " + n;
        return nullptr;
    }
    std::unique_ptr<ScreenRun> run(new ScreenRun(engine, *recipe));
    std::string resName;  // screens name their level by place
    if (!recipe->level.empty() && !OptionParser::ParseLevel(recipe->level, run->chapterId_, run->levelNumber_, resName)) {
        error = "screen '" + name + "' names a bad level '" + recipe->level + "'";
        return nullptr;
    }
    run->hook_ = engine.AddStageHook(Stage::PlatformEvents, [r = run.get()] { r->OnFrame(); }, 110);
    return run;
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
            if (!ui->LoadGameLevel(chapterId_, levelNumber_ - 1)) engine_.RequestQuit(LevelRun::kExitCannotStart);
            return;
        }
        Game::IGameControl* game = HomeUI::UIManager::GetIGameControl();
        Game::BaseRescue* level = game ? game->GetRescueGame() : nullptr;
        if (!level || !level->HasStarted()) return;
        // Let the level's title bubble settle first, as a player would see it.
        if (++settleFrames_ < kSettleFrames) return;
    }
    opened_ = true;
    if (recipe_.open) Guard::Run("opening the screen", recipe_.open);
}

}  // namespace Torvane::App
