#pragma once
// The mirror face of a telescopic mirror: light that lands anywhere on it leaves from the point
// it landed on, along the face's own outgoing beam.
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game {

class AdjustMirrorCell : public ObsBase {
public:
    Engine::Ref<Shine> _shine;  // template: the outgoing beam

    std::string GetObsTag() const override { return ObsConstant::AdjustMirrorCell; }
    void OnObsAwake() override;
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;

    static void Reflect(Engine::Reflector<AdjustMirrorCell>& r) {
        r.Base<ObsBase>();
        r.Field("_shine", &AdjustMirrorCell::_shine);
    }
};

}  // namespace Torvane::Game
