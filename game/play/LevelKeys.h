#pragma once
// The keys a level root answers itself (Tab switches the character). Read through one place so
// scene tests without an input backend see no key.

namespace Torvane::Game {

class LevelKeys {
public:
    static bool SwitchRolePressed();
    // Tests and replays without the input backend press the key here.
    static void PressSwitchRole() { pendingSwitch_ = true; }

private:
    static inline bool pendingSwitch_ = false;
};

}  // namespace Torvane::Game
