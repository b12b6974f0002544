#pragma once
// The main UI as the game controller, the control panel and the hint dialogs see it.
#include <string>

#include "ui/registry/OnCallback.h"

namespace Torvane::Bean {
struct TriggerEvent;
}
namespace Torvane::Game {
class LevelText;
}

namespace Torvane::HomeUI {

class IMainUi {
public:
    virtual ~IMainUi() = default;
    // The level ended; `obsName` is the tag of what killed the player, or empty.
    virtual void OnGameOver(bool success, const std::string& obsName) = 0;
    virtual void OnPauseGame() = 0;
    virtual void OnShowGameTip() = 0;
    virtual void OnShowShop() = 0;
    virtual void OnShowSkipDialog() = 0;
    // Story dialog for a Talk or Introduce event; `levelText` may be null (the raw ids show).
    virtual void OnShowGamePlot(const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                                OnCallback onCloseCallback) = 0;
    // Guide bubble for a Guide event; `onShowEnd` when the guide says so.
    virtual void OnShowGameGuide(const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                                 OnCallback onShowEnd) = 0;
    virtual void FixBannerState(bool show) = 0;
    virtual void AddHint(int count, bool anim) = 0;
};

}  // namespace Torvane::HomeUI
