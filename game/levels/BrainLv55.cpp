#include "game/levels/BrainLv55.h"

#include "engine/input/Input.h"
#include "game/play/LevelPhysics.h"

namespace Torvane::Game {

void BrainLv55::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    _srcGravity = LevelPhysics::Gravity();
    _dstGravity = {_srcGravity.x, -_srcGravity.y};
}

bool BrainLv55::IsUpsideDown() { return Engine::Input::GyroGravity().y > 0; }

void BrainLv55::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    FollowPhone();
}

void BrainLv55::FollowPhone() {
    if (!IsPlaying()) return;
    const Engine::Vec2 want = IsUpsideDown() ? _dstGravity : _srcGravity;
    const Engine::Vec2 now = LevelPhysics::Gravity();
    if (now.x != want.x || now.y != want.y) LevelPhysics::SetGravity(want);
}

}  // namespace Torvane::Game
