#pragma once
// A wooden block with a mirror on one side. It falls and tumbles under physics, and rights itself
// (back to the rotation it was made with) whenever it tips by 10 degrees or more. Light that lands
// on the mirror leaves along the block's outgoing beam; light on the wooden back stops there.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/obstacles/catalogue/light/Mirror.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace Torvane::Game {

class WoodenMirror : public ObsRigidbodyBase {
public:
    static constexpr float kTipDegrees = 10;
    // How far outside the mirror's art a hit still counts, world units: the beam meets the
    // block's collider, whose edge the art only nearly follows.
    static constexpr float kMirrorSlack = 0.03f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _centerMass;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
    Engine::Ref<Mirror> _mirror;
    Engine::Ref<Shine> _shine;
    ShineType _shineType = ShineType::Default;
    float lightY = 0;
    bool IsConductivity = true;
    float lightAngel = 0;  // degrees: the outgoing beam's local rotation

    // --- Runtime ---
    Engine::Vec3 Rotate{};  // world Euler angles at creation
    Engine::Ref<Engine::SpriteRenderer> _mirrorRenderer;

    std::string GetObsTag() const override { return ObsConstant::WoodenMirror; }
    void OnObsAwake() override;
    void FixedUpdate() override { FixRotate(); }
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;
    void FixRotate();

    static void Reflect(Engine::Reflector<WoodenMirror>& r) {
        r.Base<ObsRigidbodyBase>();
        r.Field("_centerMass", &WoodenMirror::_centerMass);
        r.Field("_rigidbody2D", &WoodenMirror::_rigidbody2D);
        r.Field("_mirror", &WoodenMirror::_mirror);
        r.Field("_shine", &WoodenMirror::_shine);
        r.Field("_shineType", &WoodenMirror::_shineType);
        r.Field("lightY", &WoodenMirror::lightY);
        r.Field("IsConductivity", &WoodenMirror::IsConductivity);
        r.Field("lightAngel", &WoodenMirror::lightAngel);
    }
};

}  // namespace Torvane::Game
