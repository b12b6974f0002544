#include "ui/ScreenList.h"

#include "ui/hints/HintScreens.h"
#include "ui/main/MainUI.h"
#include "ui/pages/RatePage.h"
#include "ui/pages/ReminderPage.h"
#include "ui/pages/SettingPage.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/ScreenCatalog.h"

namespace Torvane::HomeUI {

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
}

}  // namespace Torvane::HomeUI
