#pragma once
// The glass of a lens: light that lands on it leaves along the lens's beam from where it landed.
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game {

class LensCell : public ObsBase {
public:
    // How far outside the glass's box a hit still counts as on it, world units.
    static constexpr float kGlassSlack = 0.02f;

    Engine::Ref<Shine> _shine;  // template: the outgoing beam
    Engine::Ref<Engine::BoxCollider2D> _mirrorCollider2D;

    std::string GetObsTag() const override { return ObsConstant::LensCell; }
    void OnObsAwake() override;
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;

    static void Reflect(Engine::Reflector<LensCell>& r) {
        r.Base<ObsBase>();
        r.Field("_shine", &LensCell::_shine);
    }
};

}  // namespace Torvane::Game
