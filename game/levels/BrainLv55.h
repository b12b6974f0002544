#pragma once
// Upside down: while the phone is held upside down (the gyroscope's gravity points up the
// screen), the level's gravity is turned over too, and turned back when the phone is.
//
// The cats' pictures turn over with gravity (about the middle of each one's body), so a cat on
// the ceiling stands on it with its feet and its marker below it, as on the floor; the bodies
// stay as they are.
//
// While the level is stopped (the pause menu, a story dialog, the result) its gravity stays off,
// as every stopped level's does: the phone's attitude is followed again from the moment play
// resumes, so nothing drifts behind the menu.
#include "engine/core/Math.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv55 : public BaseRescue {
public:
    // --- Runtime ---
    Engine::Vec2 _srcGravity{};  // the level's gravity at creation
    Engine::Vec2 _dstGravity{};  // the same with y negated

    void OnBaseAwake() override;
    void OnBaseUpdate() override;
    // Also before every physics step, so a resumed level never takes a step the wrong way up.
    void FixedUpdate() override { FollowPhone(); }
    // Whether the phone is held upside down now.
    static bool IsUpsideDown();

    static void Reflect(Engine::Reflector<BrainLv55>& r) { r.Base<BaseRescue>(); }

    // Whether the level's gravity is turned over now.
    bool IsTurned() const { return _turned; }

private:
    void FollowPhone();
    void TurnPictures(bool over);

    bool _turned = false;
};

}  // namespace Torvane::Game
