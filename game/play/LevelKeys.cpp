/*
 * Combines a scripted press with the Tab key; asking consumes the scripted press.
 */
#include "game/play/LevelKeys.h"

#include "engine/input/Input.h"

namespace Torvane::Game {

bool LevelKeys::SwitchRolePressed() {
    bool pressed = pendingSwitch_ || Engine::Input::GetKeyDown(Engine::KeyCode::Tab);
    pendingSwitch_ = false;
    return pressed;
}

}  // namespace Torvane::Game
