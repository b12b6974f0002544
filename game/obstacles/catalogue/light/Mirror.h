#pragma once
// The mirror face of a wooden mirror block: passive; the block decides what the light does.
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game {

class Mirror : public ObsBase {
public:
    Engine::Ref<Shine> _shine;  // template: the block's outgoing beam

    std::string GetObsTag() const override { return ObsConstant::Mirror; }
    void OnObsAwake() override {
        if (Shine* out = _shine.Get()) out->SetLightState(false);
    }

    static void Reflect(Engine::Reflector<Mirror>& r) {
        r.Base<ObsBase>();
        r.Field("_shine", &Mirror::_shine);
    }
};

}  // namespace Torvane::Game
