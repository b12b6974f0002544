#pragma once
// One of the three lamps above a PassDoor: dark, or lit in its colour. A switch lights or darkens
// it through the bind hook; the door hears every change.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/doors/DoorLightColor.h"

namespace Torvane::Game {

class DoorLight;
using OnDoorLightChange = std::function<void(DoorLight* doorLight, BindState state)>;

class DoorLight : public ObsBindBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::string _defaultSprite;         // shape-set key of the dark lamp
    std::vector<std::string> _sprites;  // lit lamps, by colour
    DoorLightColor _Color = DoorLightColor::Red;

    OnDoorLightChange _lightChange;

    std::string GetObsTag() const override { return ObsConstant::DoorLight; }
    void OnObsAwake() override { FixSprite(_state); }
    void OnBindStateChange(BindState state) override;

    // Colour and state without telling anyone.
    void SetInitState(DoorLightColor color, BindState state);
    void SetOnDoorLightChange(OnDoorLightChange listener) { _lightChange = std::move(listener); }
    void FixSprite(BindState state);

    static void Reflect(Engine::Reflector<DoorLight>& r) {
        r.Base<ObsBindBase>();
        r.Field("_renderer", &DoorLight::_renderer);
        r.Field("_defaultSprite", &DoorLight::_defaultSprite);
        r.Field("_sprites", &DoorLight::_sprites);
        r.Field("_Color", &DoorLight::_Color);
    }
};

}  // namespace Torvane::Game
