#pragma once
// What the lever and the two machines share beyond ObsSwitchBase: the target filter, the start
// and exit of an interaction (Passive offers the interact button to the steered cat, Auto
// switches at once), and the cat's operating clip.
#include <vector>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

namespace SwitchUtil {

// Empty `targets` lets anything through.
bool IsListed(const std::vector<Engine::Ref<ObsBase>>& targets, const ObsBase* other);
// A cat that operated `machine` plays its clip facing it: the lever's pull or the machine's.
void PlayOperatingClip(ObsBase* other, Engine::Node* machine, bool lever);

}  // namespace SwitchUtil
}  // namespace Torvane::Game
