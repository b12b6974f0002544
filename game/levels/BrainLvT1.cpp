/*
 * Steers the current cat towards the exit once the opening trigger has ended, and wins the level
 * when the cat is close enough.
 */
#include "game/levels/BrainLvT1.h"

#include <cmath>

#include "engine/core/Node.h"
#include "game/play/TriggerBean.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

void BrainLvT1::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    Engine::Node* exit = _exit.Get();
    if (!exit || !curPlayer || !IsPlaying()) return;
    // The panel releases its held input whenever it hides, so the walk is steered every frame.
    if (_walking) WalkToExit();
    // Height is ignored: with the exit at x 4 and a distance of 0.5, any x from 3.5 to 4.5 counts.
    if (std::fabs(curPlayer->GetNode()->Position().x - exit->Position().x) <= _passDistance) OnGamePass();
}

void BrainLvT1::OnRunTriggerEventEnd(const Bean::TriggerBean& triggerBean) {
    if (triggerBean._triggerType == Bean::TriggerType::GAME_START) WalkToExit();
}

void BrainLvT1::WalkToExit() {
    Engine::Node* exit = _exit.Get();
    if (!exit || !curPlayer) return;
    if (KeyboardInput* in = curPlayer->GetKeyboardInput())
        in->X = exit->Position().x >= curPlayer->GetNode()->Position().x ? 1.0f : -1.0f;
    // Set even when the player has no keyboard input, so the next frames try again.
    _walking = true;
}

}  // namespace Torvane::Game
