#pragma once
// What the three shuttles (the moving platform, the large block, the track cell) share: a
// kinematic body given a constant velocity along one axis, turned at two recorded end points,
// with an optional pause at each end. A switch turns it on (OPEN) and off (CLOSE); a pause of the
// level holds it still and the resume goes on in the same direction.
//
// Each subclass finds its body, records its ends and says how it turns (TurnAt). The pause at an
// end is timed on the game clock, and only a real change of direction starts one: frames come
// faster than physics steps, so the body may still be past the end on the frames after a turn.
//
// Units: world units, world units per second, seconds.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/IRigidbody.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/catalogue/platforms/PlatformTypes.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

class ShuttlePlatform : public ObsBindBase, public IRigidbody {
public:
    // --- Template settings (shared) ---
    std::vector<Engine::Ref<Engine::Node>> bindTargets;
    bool Dynamic = false;
    Engine::Vec2 startPos{}, endPos{};
    float _speed = 1;
    PhysicsMaterialType _physicsMaterialType = PhysicsMaterialType::None;
    float _friction = 0;

    // --- Runtime ---
    Direction _direction = Direction::Horizontal;
    Engine::Vec3 recordWorldStartPos{}, recordWorldEndPos{};
    Engine::Vec3 recordLocalStartPos{}, recordLocalEndPos{};
    bool isToStart = false;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
    Engine::Ref<Engine::BoxCollider2D> _collider2D;
    Engine::Vec2 _velocity{};
    bool _isRun = false;
    bool _isWaitting = false;
    float _waitTime = 0;

    // --- Hooks ---
    void OnBindStateChange(BindState state) override;
    void OnObsUpdate() override;
    void OnObsStopState() override { StopMoveAnimation(); }
    void OnObsRecoverState() override { FixMoveState(_state); }
    void OnObsDestroy() override { StopMoveAnimation(); }

    virtual void FixMoveState(BindState state);
    virtual void StopMoveAnimation();
    // The pause at each end, seconds; 0 or less: none.
    virtual float EndDelay() const = 0;

    // --- IRigidbody ---
    Engine::Rigidbody2D* GetBody() override { return _rigidbody2D.Get(); }
    Engine::Vec3 GetVelocity() override;
    float GetMass() const override;
    void SetMass(float mass) override;
    void SetFriction(float /*friction*/) override {}

    static void Reflect(Engine::Reflector<ShuttlePlatform>& r) {
        r.Base<ObsBindBase>();
        r.Field("bindTargets", &ShuttlePlatform::bindTargets);
        r.Field("Dynamic", &ShuttlePlatform::Dynamic);
        r.Field("startPos", &ShuttlePlatform::startPos);
        r.Field("endPos", &ShuttlePlatform::endPos);
        r.Field("_speed", &ShuttlePlatform::_speed);
        r.Field("_physicsMaterialType", &ShuttlePlatform::_physicsMaterialType);
        r.Field("_friction", &ShuttlePlatform::_friction);
    }

protected:
    // Compares the body's local position with the recorded ends and turns (SetToStart). Returns
    // false to skip this frame's velocity (the body is not to be driven now).
    virtual bool TurnAt(Engine::Vec2 local) = 0;
    // A turn: starts the pause at the end only when the direction really changes.
    void SetToStart(bool toStart);
    void ApplyVelocity();
    // Records both ends (world points) and their places in the body parent's space, and picks the
    // axis: horizontal when the ends differ more in x than in y.
    void RecordEnds(Engine::Vec2 worldStart, Engine::Vec2 worldEnd, Engine::Vec2 axisDelta);
    std::vector<Engine::Node*> BindList() const;
};

}  // namespace Torvane::Game
