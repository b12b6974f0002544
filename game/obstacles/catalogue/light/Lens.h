#pragma once
// A lens on a stand: its glass (a LensCell) turns whatever light reaches it into the lens's own
// beam, by default a killing beam of the lens's thickness that leaves at `lightAngle`.
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game {

class Lens : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> pointTf;  // the lens body, turned to `mirrorAngle`
    Engine::Ref<Shine> _shine;
    ShineType _shineType = ShineType::Kill;
    float lightY = 0;
    bool IsConductivity = false;
    float lightAngle = 0;   // degrees: the beam's local rotation
    float mirrorAngle = 0;  // degrees: the lens body's local rotation

    std::string GetObsTag() const override { return ObsConstant::Lens; }
    void OnObsAwake() override;

    static void Reflect(Engine::Reflector<Lens>& r) {
        r.Base<ObsBase>();
        r.Field("pointTf", &Lens::pointTf);
        r.Field("_shine", &Lens::_shine);
        r.Field("_shineType", &Lens::_shineType);
        r.Field("lightY", &Lens::lightY);
        r.Field("IsConductivity", &Lens::IsConductivity);
        r.Field("lightAngle", &Lens::lightAngle);
        r.Field("mirrorAngle", &Lens::mirrorAngle);
    }
};

}  // namespace Torvane::Game
