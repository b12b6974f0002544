#pragma once
// Process-wide play flags.

namespace Torvane::Manager {

class GameStaticManager {
public:
    // True while the player replays the current level from the in-game menu.
    static inline bool isReplay = false;
    static bool IsReplay() { return isReplay; }
    static void SetReplay(bool replay) { isReplay = replay; }
};

}  // namespace Torvane::Manager
