#pragma once
// A brick wall that a drilling cat breaks: the cat asks, and on agreement the wall plays its
// breaking animation while the cat drills, then the wall is gone. Its bricks (a BrickWallCell
// with a solid box) block the way; the wall's own box, a little wider, is the area in which the
// cat asks. Units: world units.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/player/ICatTargets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Game {

class BrickWall : public ObsBase, public ICatBrickWall {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Vec2 size{1, 2};
    std::string bc_break;  // optional: sound of the bricks giving way

    static constexpr float kAskMargin = 0.3f;  // the asking area's extra width

    std::string GetObsTag() const override { return ObsConstant::BrickWall; }
    void OnObsAwake() override { InitState(); }
    void OnObsDestroy() override;

    void InitState();
    void ShowBroken() override;
    void OnHide() override;

    static void Reflect(Engine::Reflector<BrickWall>& r) {
        r.Base<ObsBase>();
        r.Field("_renderer", &BrickWall::_renderer);
        r.Field("_skeleton", &BrickWall::_skeleton);
        r.Field("size", &BrickWall::size);
        r.Field("bc_break", &BrickWall::bc_break);
    }
};

}  // namespace Torvane::Game
