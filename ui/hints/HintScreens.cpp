/*
 * Adds the hint, skip, store and reward screens to the ScreenCatalog, each with the level it
 * stands over, or an empty string for none. The functions run only when a screen is asked for and
 * read the main UI and the layers at that moment.
 */
#include "ui/hints/HintScreens.h"

#include "data/UIData.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/LangTextManager.h"
#include "ui/hints/GameTipPage.h"
#include "ui/hints/RewardNoticePage.h"
#include "ui/hints/StorePage.h"
#include "ui/main/MainUI.h"
#include "ui/registry/ScreenCatalog.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

namespace {
// A Brain level with a hint; the skip and the store stand over the first level.
const char* kHintLevel = "brain:2";
const char* kLevel = "brain:1";
}  // namespace

void RegisterHintScreens() {
    ScreenCatalog::Add(
        "tip", {kHintLevel, [] {
                    MainUI* ui = MainUI::Current();
                    // Without a main UI or level data the page still opens, with an empty text.
                    const Bean::LevelResInfo* res = ui ? Config::BuildConfig::GetLevelResInfo(ui->CurrentLevelInfo())
                                                       : nullptr;
                    GameTipPage::Open(UIManager::GetGameTopLayer(), res ? Res::LangTextManager::GetText(res->tip) : "");
                }});
    ScreenCatalog::Add("skip", {kLevel, [] {
                                    if (MainUI* ui = MainUI::Current()) ui->OnShowSkipDialog();
                                }});
    ScreenCatalog::Add("skip-ready", {kLevel, [] {
                                          // Raises the saved hint count to at least 2 before the
                                          // dialog opens: 0 or 1 becomes 2, while 5 stays. This
                                          // writes to the player's data and is not undone.
                                          if (database::UIData::GetHintCount() < 2) database::UIData::SaveHintCount(2);
                                          if (MainUI* ui = MainUI::Current()) ui->OnShowSkipDialog();
                                      }});
    ScreenCatalog::Add("store", {kLevel, [] {
                                     if (MainUI* ui = MainUI::Current()) ui->OnShowShop();
                                 }});
    ScreenCatalog::Add("store-home", {"", [] { StorePage::Open(UIManager::GetHomeTopLayer(), -1, -1); }});
    // Opens on the home top layer although a level is named.
    ScreenCatalog::Add("reward", {kLevel, [] { RewardNoticePage::Open(UIManager::GetHomeTopLayer(), 1); }});
}

}  // namespace Torvane::HomeUI
