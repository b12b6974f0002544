#pragma once
// A wooden box under physics. Tipped by 10 degrees or more it rights itself at once (its centre of
// mass moves to `_centerMass`, its rotation back to the one it was placed with). A box that
// `isFall` can be picked up with a finger (held static where the finger is, falling again on
// release) and breaks when it lands on something faster than 1 unit/s, showing `_target` where it
// broke. Paused, it hangs still and keeps its motion for the resume.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/BodyFreeze.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/obstacles/TouchObsEvent.h"
#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

class WoodenBox : public ObsRigidbodyBase {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(WoodenBox* box) : _box(box) {}
        void OnPointerDownCallback() override;
        void OnDragCallback() override;
        void OnPointerUpCallback() override;
        Engine::Ref<WoodenBox> _box;
    };

    // --- Template settings ---
    Engine::Ref<Engine::Node> _centerMass;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;  // the node's own body when not given
    bool isFall = false;
    bool _isDragLimit = false;
    Engine::Vec2 _leftBottom{}, _rightTop{};  // drag box corners, box-local offsets
    Engine::Ref<Engine::Node> _target;
    std::string bc_break;  // sound of the box breaking (it plays on after the box is gone)

    // --- Runtime ---
    Engine::Vec3 Rotate{};  // world Euler angles at creation, degrees
    std::shared_ptr<TouchEvent> _touchEvent;

    static constexpr float kTipDegrees = 10;
    static constexpr float kBreakSpeed = 1;  // units/s downwards

    std::string GetObsTag() const override { return ObsConstant::WoodenBox; }
    void OnObsAwake() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    void AddTouchObsEvent();
    void FixRotate();
    // A finger takes the box (static where it is held) or lets it go (its own type again).
    void Hold();
    void Release();
    bool IsHeld() const { return _held; }
    Engine::Rigidbody2D* Body();

    static void Reflect(Engine::Reflector<WoodenBox>& r) {
        r.Base<ObsRigidbodyBase>();
        r.Field("_centerMass", &WoodenBox::_centerMass);
        r.Field("_rigidbody2D", &WoodenBox::_rigidbody2D);
        r.Field("isFall", &WoodenBox::isFall);
        r.Field("_isDragLimit", &WoodenBox::_isDragLimit);
        r.Field("_leftBottom", &WoodenBox::_leftBottom);
        r.Field("_rightTop", &WoodenBox::_rightTop);
        r.Field("_target", &WoodenBox::_target);
        r.Field("bc_break", &WoodenBox::bc_break);
    }

private:
    void Break();

    BodyFreeze _freeze;
    bool _held = false;
    Engine::RigidbodyType2D _heldType = Engine::RigidbodyType2D::Dynamic;
    Engine::Vec2 _preStepVelocity{};
    bool _broken = false;
};

}  // namespace Torvane::Game
