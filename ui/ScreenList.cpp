/*
 * Fills the ScreenCatalog with the screens that can be opened by name. Each entry pairs a level
 * string, empty for screens that stand without a level, with a function that brings the screen up.
 * Registering only stores these functions; they capture nothing and look up the main UI, layer or
 * level when they run. Most go through the same calls the game itself makes, so the screen appears
 * with its usual surroundings.
 */
#include "ui/ScreenList.h"

#include "ui/hints/HintScreens.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "game/play/TriggerEvent.h"
#include "ui/loading/LoadingPage.h"
#include "ui/main/MainUI.h"
#include "ui/pages/RatePage.h"
#include "ui/pages/ReminderPage.h"
#include "ui/pages/SettingPage.h"
#include "ui/registry/ScreenCatalog.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

namespace {

MainUI* Ui() { return MainUI::Current(); }

// Gives null when there is no game control or it has no level, so each caller tests the result and
// otherwise does nothing.
Game::BaseRescue* Level() {
    Game::IGameControl* gc = UIManager::GetIGameControl();
    return gc ? gc->GetRescueGame() : nullptr;
}

// A story line of the level on screen (its own texts), held open for a few seconds.
void OpenPlot(Bean::EventType type, Bean::Direction direction) {
    // The event is built by hand instead of coming from the level, so only the fields set here
    // differ from their defaults.
    Bean::TriggerEvent e;
    e._eventType = type;
    e._direction = direction;
    e._nameId = "name_blue";
    e._contentId = "bye";
    e._delay = 3.5f;
    // The level text is reached through the concrete GameControl. The cast gives null both for a
    // missing control and for another implementation, and the plot is then shown with a null text
    // source.
    auto* gc = dynamic_cast<Game::GameControl*>(UIManager::GetIGameControl());
    if (MainUI* ui = Ui()) ui->OnShowGamePlot(e, gc ? gc->GetLevelText() : nullptr, {});
}

}  // namespace

// Must run before a screen is looked up by name. Nothing is opened here, so neither the main UI
// nor a layer has to exist yet.
void RegisterScreens() {
    // The home page is simply where the game starts.
    ScreenCatalog::Add("home", {"", [] {}});
    ScreenCatalog::Add("levels", {"", [] {
                                      if (MainUI* ui = MainUI::Current()) ui->OnClickShowLevels();
                                  }});
    ScreenCatalog::Add("settings", {"", [] { SettingPage::Open(UIManager::GetHomeTopLayer()); }});
    ScreenCatalog::Add("rate", {"", [] { RatePage::Open(UIManager::GetHomeTopLayer()); }});
    ScreenCatalog::Add("reminder", {"", [] { ReminderPage::Open(UIManager::GetHomeTopLayer()); }});
    RegisterHintScreens();
    ScreenCatalog::Add("levels", {"", [] {
                                      if (MainUI* ui = Ui()) ui->OnClickShowLevels();
                                  }});
    // The page alone, held: no level behind it ever finishes loading.
    ScreenCatalog::Add("loading", {"", [] {
                                       // Opened on the main UI's own loading layer rather than the
                                       // home top layer, so without a main UI nothing opens.
                                       if (MainUI* ui = Ui()) LoadingPage::Open(ui->_loadLayer.Get(), {});
                                   }});
    // Pausing the running level brings up the menu, which is why this entry names a level.
    ScreenCatalog::Add("menu", {"brain:1", [] {
                                    if (MainUI* ui = Ui()) ui->OnPauseGame();
                                }});
    // The level is told that it has been passed, so the result comes up through the level's own
    // ending instead of being opened directly.
    ScreenCatalog::Add("result-win", {"brain:1", [] {
                                          if (auto* level = Level()) level->OnGamePass();
                                      }});
    ScreenCatalog::Add("result-lose", {"brain:1", [] {
                                           if (auto* level = Level()) level->OnGameFail("spikes");
                                       }});
    // Makes the same call as result-win; only the level differs, "brain:last" instead of
    // "brain:1".
    ScreenCatalog::Add("result-last", {"brain:last", [] {
                                           if (auto* level = Level()) level->OnGamePass();
                                       }});
    // The three plot entries share one level and one text and vary only the event type and the
    // side: Talk on the left, Talk on the right, Introduce on the left.
    ScreenCatalog::Add("plot", {"brain:@003", [] { OpenPlot(Bean::EventType::Talk, Bean::Direction::Left); }});
    ScreenCatalog::Add("plot-right", {"brain:@003", [] { OpenPlot(Bean::EventType::Talk, Bean::Direction::Right); }});
    ScreenCatalog::Add("plot-introduce",
                       {"brain:@003", [] { OpenPlot(Bean::EventType::Introduce, Bean::Direction::Left); }});
}

}  // namespace Torvane::HomeUI
