#pragma once
// The keys a level root answers itself: Tab switches the character.

namespace Torvane::Game {

class LevelKeys {
public:
    static bool SwitchRolePressed();
    // Level scripts and tests press it without a keyboard.
    static void PressSwitchRole() { pendingSwitch_ = true; }

private:
    static inline bool pendingSwitch_ = false;
};

}  // namespace Torvane::Game
