#pragma once
// The looping hint hand of the drag levels: it glides from its rest point to the target, waits,
// jumps back and starts again, until the level goes or the player's finger finds the target.
#include "engine/core/Node.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Torvane::Game {

// Starts the loop on `hand` (placed at `from` first) and returns it, so the level can keep it
// with its own tweens and kill it at destruction.
Engine::Sequence LoopHintHand(Engine::Node* hand, Engine::Vec2 to, Engine::Vec2 from);

}  // namespace Torvane::Game
