#include "game/GameTypes.h"

#include "audio/AudioManager.h"
#include "bridge/HandleLogManager.h"
#include "bridge/NativeBridgeManager.h"
#include "game/catalogue/BuildConfig.h"
#include "game/levels/BrainLvT1.h"
#include "game/levels/BrainLvT2.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/play/GameControl.h"
#include "game/play/PlayerFlagBean.h"
#include "game/play/RescueGame.h"
#include "game/player/BasePlayer.h"
#include "game/player/ControlUI.h"
#include "game/player/KeyboardInput.h"
#include "ui/MainUI.h"

namespace Torvane::Game {

void RegisterGameTypes(Torvane::Engine::TypeRegistry& registry) {
    registry.Register<Manager::AudioManager>("AudioManager");
    registry.Register<Config::BuildConfig>("BuildConfig");
    registry.Register<Manager::HandleLogManager>("HandleLogManager");
    registry.Register<NativeBridge::NativeBridgeManager>("NativeBridgeManager");
    registry.Register<GameControl>("GameControl");
    registry.Register<RescueGame>("RescueGame");
    registry.Register<PlayerFlagBean>("PlayerFlagBean");
    registry.Register<BasePlayer>("BasePlayer");
    registry.Register<KeyboardInput>("KeyboardInput");
    registry.Register<ControlUI>("ControlUI");
    registry.Register<HomeUI::MainUI>("MainUI");
    registry.Register<BrainLvT1>("BrainLvT1");
    registry.Register<BrainLvT2>("BrainLvT2");
    registry.Register<ObsBase>("ObsBase");
    registry.Register<ObsBindBase>("ObsBindBase");
    registry.Register<ObsRigidbodyBase>("ObsRigidbodyBase");
}

}  // namespace Torvane::Game
