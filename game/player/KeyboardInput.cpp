/*
 * Merges the device's keys with the values written by code, asking the devices only while
 * ListenerKeyCode is on.
 */
#include "game/player/KeyboardInput.h"

#include "engine/input/Input.h"

namespace Torvane::Game {

using Engine::Input;

Engine::Vec2 KeyboardInput::GenerateInput() {
    if (ListenerKeyCode) {
        Engine::Vec2 keys{Input::GetAxisRaw(Horizontal), Input::GetAxisRaw(Vertical)};
        // The pair is taken whole: with X = 1 and only the vertical axis at 1, the result is (0,
        // 1).
        if (keys.x != 0 || keys.y != 0) return keys;
    }
    return {X, Y};
}

bool KeyboardInput::IsSpaceKey() {
    if (IsJump) return true;
    return ListenerKeyCode && Input::GetKeyDown(Engine::KeyCode::Space);
}

}  // namespace Torvane::Game

namespace Torvane::Game {

bool KeyboardInput::IsJumpHeld() const { return IsJump || (ListenerKeyCode && Input::GetKey(Engine::KeyCode::Space)); }

}  // namespace Torvane::Game
