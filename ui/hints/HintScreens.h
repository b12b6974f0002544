#pragma once
// The hint pages as `--screen` opens them: "tip", "skip", "skip-ready" (with the 2 hints a skip
// costs), "store" (from a level), "store-home" and "reward".

namespace Torvane::HomeUI {

void RegisterHintScreens();

}  // namespace Torvane::HomeUI
