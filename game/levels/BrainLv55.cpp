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
        Engine::Collider2D* body = cat->bCol2d.Get();
        // The body's middle above the cat's origin: its pictures (the skeleton, the pass flag, the
        // marker of the cat under control) are mirrored about it, the bodies are left alone.
        const float middle = body ? body->Bounds().center.y - cat->GetNode()->Position().y : 0.55f;
        for (auto& child : cat->GetNode()->Children()) {
            Engine::Node* n = child.get();
            Engine::Vec3 s = n->LocalScale();
            if ((s.y < 0) == over) continue;  // already that way up
            s.y = -s.y;
            n->SetLocalScale(s);
            Engine::Vec3 p = n->LocalPosition();
            p.y = 2 * middle - p.y;
            n->SetLocalPosition(p);
        }
    }
}

}  // namespace Torvane::Game
