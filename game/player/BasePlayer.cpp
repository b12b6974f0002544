#include "game/player/BasePlayer.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

void BasePlayer::SetPlayerFlag(Engine::Node* flag) {
    _playerFlag.Reset(flag);
    if (!flag) return;
    flag->SetParent(GetNode(), false);
    flag->SetLocalPosition({0, 1.6f, 0});
}

void BasePlayer::OnObsUpdate() {
    BaseRescue* root = GetRescueGame();
    if (!isGameStart || !root) return;
    float x = keyboardInput ? keyboardInput->GenerateInput().x : 0;
    Engine::Vec3 p = GetNode()->Position();
    if (x != 0) {
        p.x += (x < 0 ? -1.0f : 1.0f) * runSpeed * Engine::Time::DeltaTime();
        GetNode()->SetPosition(p);
    }
    if (!isControl) return;
    _playerControlState = x != 0 ? PlayerControlState::Move : PlayerControlState::Static;
    root->OnPlayerControlStateChange(this, _playerControlState, p.xy());
}

}  // namespace Torvane::Game
