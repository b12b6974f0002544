#include "ui/ScreenList.h"

#include "ui/main/MainUI.h"
#include "ui/registry/ScreenCatalog.h"

namespace Torvane::HomeUI {

void RegisterScreens() {
    // The home page is simply where the game starts.
    ScreenCatalog::Add("home", {"", [] {}});
}

}  // namespace Torvane::HomeUI
