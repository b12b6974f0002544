#pragma once
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

// Registers every component type of the game, one line each, in GameTypes.cpp.
void RegisterGameTypes(Torvane::Engine::TypeRegistry& registry);

}  // namespace Torvane::Game
