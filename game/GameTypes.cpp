#include "game/GameTypes.h"

namespace Torvane::Game {

void RegisterGameTypes(Torvane::Engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Torvane::Game
