#pragma once
// A wooden crate that breaks in two: split, it stops blocking and its halves fall apart under
// physics. Paused, the halves hang still and keep their motion for the resume.
#include "engine/core/Object.h"
#include "game/obstacles/BodyFreeze.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/doors/ISplitWoonden.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

class SplitWoonden : public ObsBase, public ISplitWoonden {
public:
    Engine::Ref<Engine::Rigidbody2D> _leftRig, _RightRig;  // template: the halves' bodies
    std::string bc_break;                                  // optional: the crate cracking

    std::string GetObsTag() const override { return ObsConstant::SplitWoonden; }
    void OnSplit() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    bool IsSplit() const { return _split; }

    static void Reflect(Engine::Reflector<SplitWoonden>& r) {
        r.Base<ObsBase>();
        r.Field("_leftRig", &SplitWoonden::_leftRig);
        r.Field("_RightRig", &SplitWoonden::_RightRig);
        r.Field("bc_break", &SplitWoonden::bc_break);
    }

private:
    bool _split = false;
    BodyFreeze _leftFreeze, _rightFreeze;
};

}  // namespace Torvane::Game
