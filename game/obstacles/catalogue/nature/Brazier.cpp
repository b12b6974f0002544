/*
 * Starts the flame flip-book on waking and keeps its sequence for later control.
 */
#include "game/obstacles/catalogue/nature/Brazier.h"

#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

void Brazier::OnObsAwake() { _sequence = Util::AnimationUtil::PlayFrameAnimation(_fireTf.Get(), kFrameSeconds); }

}  // namespace Torvane::Game
