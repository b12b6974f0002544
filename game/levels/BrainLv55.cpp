#include "game/levels/BrainLv55.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/play/LevelPhysics.h"
#include "game/player/Cat.h"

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
    const bool over = IsUpsideDown();
    const Engine::Vec2 want = over ? _dstGravity : _srcGravity;
    const Engine::Vec2 now = LevelPhysics::Gravity();
    if (now.x != want.x || now.y != want.y) LevelPhysics::SetGravity(want);
    if (over != _turned) TurnPictures(over);
}

void BrainLv55::TurnPictures(bool over) {
    _turned = over;
    for (Cat* cat : GetNode()->GetComponentsInChildren<Cat>(true)) {
        Engine::Node* content = cat->_content.Get();
        Engine::Collider2D* body = cat->bCol2d.Get();
        if (!content) continue;
        // The body's middle above the cat's origin, where the picture turns about.
        const float middle = body ? body->Bounds().center.y - cat->GetNode()->Position().y : 0.55f;
        Engine::Vec3 s = content->LocalScale();
        s.y = over ? -std::fabs(s.y) : std::fabs(s.y);
        content->SetLocalScale(s);
        Engine::Vec3 p = content->LocalPosition();
        p.y = over ? 2 * middle : 0;
        content->SetLocalPosition(p);
    }
}

}  // namespace Torvane::Game
