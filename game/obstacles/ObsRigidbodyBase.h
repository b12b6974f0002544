#pragma once
// A level object with a physics body on its own node: at creation it takes its mass from the
// template (0 becomes 0.0001 so the body stays dynamic) and, when asked, its own friction
// material. Characters derive from it.
#include "engine/core/Object.h"
#include "game/obstacles/IRigidbody.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Game {

class ObsRigidbodyBase : public ObsBase, public IRigidbody {
public:
    // --- Template settings ---
    float _mass = 1000;  // kg
    PhysicsMaterialType _physicsMaterialType = PhysicsMaterialType::None;
    float _friction = 0;

    void OnObsAwake() override;

    Engine::Rigidbody2D* GetBody() override;
    Engine::Vec3 GetVelocity() override;
    float GetMass() const override { return _mass; }
    void SetMass(float mass) override;
    void SetFriction(float friction) override;

    static constexpr float kMinMass = 0.0001f;

    static void Reflect(Engine::Reflector<ObsRigidbodyBase>& r) {
        r.Base<ObsBase>();
        r.Field("_mass", &ObsRigidbodyBase::_mass);
        r.Field("_physicsMaterialType", &ObsRigidbodyBase::_physicsMaterialType);
        r.Field("_friction", &ObsRigidbodyBase::_friction);
    }

protected:
    Engine::Ref<Engine::Rigidbody2D> _body;
};

}  // namespace Torvane::Game
