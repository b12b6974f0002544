#pragma once
// Puts every screen that opens alone (`--screen NAME`) into the ScreenCatalog.

namespace Torvane::HomeUI {

void RegisterScreens();

}  // namespace Torvane::HomeUI
