#include "game/play/LevelKeys.h"

namespace Torvane::Game {

bool LevelKeys::SwitchRolePressed() {
    bool pressed = pendingSwitch_;
    pendingSwitch_ = false;
    return pressed;
}

}  // namespace Torvane::Game
