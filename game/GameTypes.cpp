#include "game/GameTypes.h"

#include "audio/AudioManager.h"

namespace Torvane::Game {

void RegisterGameTypes(Torvane::Engine::TypeRegistry& registry) {
    registry.Register<Manager::AudioManager>("AudioManager");
}

}  // namespace Torvane::Game
