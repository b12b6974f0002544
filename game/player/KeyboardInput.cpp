#include "game/player/KeyboardInput.h"

#include "engine/input/Input.h"

namespace Torvane::Game {

using Engine::Input;

Engine::Vec2 KeyboardInput::GenerateInput() {
    if (ListenerKeyCode) {
        Engine::Vec2 keys{Input::GetAxis(Horizontal), Input::GetAxis(Vertical)};
        if (keys.x != 0 || keys.y != 0) return keys;
    }
    return {X, Y};
}

bool KeyboardInput::IsSpaceKey() {
    if (IsJump) return true;
    return ListenerKeyCode && Input::GetKeyDown(Engine::KeyCode::Space);
}

}  // namespace Torvane::Game
