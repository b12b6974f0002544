#pragma once
// The game controller as the rest of the game reaches it through the UI registry.
#include <memory>

#include "engine/core/Node.h"
#include "game/catalogue/LevelInfo.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Engine {
class TemplateAsset;
}

namespace Torvane::Game {

class BaseRescue;

class IGameControl {
public:
    virtual ~IGameControl() = default;
    // The interact button was pressed.
    virtual void OnMutualCallback() = 0;
    // The reset-state button was pressed; whether the character changed back.
    virtual bool OnResetStateCallback() = 0;
    // Builds and starts a level from its loaded template; `callback` once it is instantiated.
    virtual void ShowGameLayer(std::shared_ptr<const Engine::TemplateAsset> levelTemplate, const Bean::LevelInfo& levelInfo,
                               HomeUI::OnCallback callback) = 0;
    virtual void HideGameLayer() = 0;
    virtual void OnPauseGame() = 0;
    virtual void OnRecoverGame() = 0;
    // The game layer is active (a level is on screen).
    virtual bool IsControlActive() = 0;
    virtual BaseRescue* GetRescueGame() = 0;
    virtual void OnSwitchRole() = 0;
    virtual bool IsPlaying() = 0;
    // A trigger's events are running.
    virtual bool IsPlotting() = 0;
    virtual void OnGameStateChange(bool playing) = 0;
    virtual void OnShowGameTip() = 0;
};

}  // namespace Torvane::Game
