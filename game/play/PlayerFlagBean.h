#pragma once
// Marks the player-marker template's root; a character copy drops any copied child with it.
#include "engine/core/Component.h"

namespace Torvane::Game {

class PlayerFlagBean : public Engine::Component {};

}  // namespace Torvane::Game
