/*
 * Drives a physics box that rights itself, can be dragged and breaks on a hard landing. Touch
 * callbacks lead to Hold and Release, which switch the body between static and its own type. A
 * pause changes the body type too, so both go through _freeze while it is stopped. FixedUpdate
 * records the velocity that OnCollisionEnter2D later judges the impact by.
 */
#include "game/obstacles/catalogue/boxes/WoodenBox.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsUtil.h"

namespace Torvane::Game {

using Engine::RigidbodyType2D;

Engine::Rigidbody2D* WoodenBox::Body() {
    if (!_rigidbody2D) _rigidbody2D.Reset(GetBody());
    return _rigidbody2D.Get();
}

void WoodenBox::OnObsAwake() {
    ObsRigidbodyBase::OnObsAwake();
    Rotate = {0, 0, GetNode()->Rotation()};
    if (!isFall) return;
    // The target stays hidden until Break moves it to the box and shows it.
    if (Engine::Node* t = _target.Get()) t->SetActive(false);
    AddTouchObsEvent();
}

void WoodenBox::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Drag;
    _touchEvent->_isDragLimit = _isDragLimit;
    // The limits are fixed in world space here, from the box's place and rotation at creation, so
    // they do not travel with the box as it is dragged.
    const Engine::Vec2 at = GetNode()->Position().xy();
    _touchEvent->_leftBottom = at + GetNode()->TransformVector(_leftBottom);
    _touchEvent->_rightTop = at + GetNode()->TransformVector(_rightTop);
    _touchEvent->OnAwake(GetNode());
}

void WoodenBox::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (WoodenBox* box = _box.Get()) box->Hold();
}

void WoodenBox::TouchEvent::OnDragCallback() {
    TouchObsEvent::OnDragCallback();
    if (WoodenBox* box = _box.Get()) box->Hold();
}

void WoodenBox::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (WoodenBox* box = _box.Get()) box->Release();
}

void WoodenBox::Hold() {
    Engine::Rigidbody2D* body = Body();
    // Each drag callback calls this again. Without the _held test the second call would store
    // Static as _heldType, and Release would then leave the box hanging.
    if (_held || !body) return;
    _held = true;
    // Paused, the body is static for the pause: what it gets back on resume is what counts.
    if (_freeze.IsStopped()) {
        _heldType = _freeze.SavedType();
        _freeze.SetSavedType(RigidbodyType2D::Static);
    } else {
        _heldType = body->BodyType();
        body->SetBodyType(RigidbodyType2D::Static);
    }
}

void WoodenBox::Release() {
    Engine::Rigidbody2D* body = Body();
    if (!_held || !body) return;
    _held = false;
    if (_freeze.IsStopped()) {
        _freeze.SetSavedType(_heldType);
        return;
    }
    body->SetBodyType(_heldType);
    body->WakeUp();
}

void WoodenBox::OnObsStopState() { _freeze.Stop(Body()); }
void WoodenBox::OnObsRecoverState() { _freeze.Recover(Body()); }

void WoodenBox::FixedUpdate() {
    if (Engine::Rigidbody2D* body = Body()) _preStepVelocity = body->Velocity();
    FixRotate();
}

void WoodenBox::FixRotate() {
    Engine::Rigidbody2D* body = Body();
    if (!body || !body->IsDynamic()) return;
    // fmod keeps the sign, so negative angles are lifted into 0 to 360. A tilt of -15 becomes 345,
    // which lies between 10 and 350 and is righted; -5 becomes 355 and is left alone.
    float z = std::fmod(GetNode()->Rotation(), 360.0f);
    if (z < 0) z += 360;
    if (z < kTipDegrees || z > 360 - kTipDegrees) return;
    if (Engine::Node* c = _centerMass.Get()) body->SetCenterOfMass(GetNode()->InverseTransformPoint(c->Position().xy()));
    GetNode()->SetLocalEulerAngles({GetNode()->LocalEulerAngles().x, Rotate.y, GetNode()->LocalEulerAngles().z});
    GetNode()->SetRotation(Rotate.z);
    body->SetAngularVelocity(0);
}

void WoodenBox::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    ObsRigidbodyBase::OnCollisionEnter2D(collision);
    if (!isFall || _broken || _held || !collision.collider) return;
    // The speed the box hit with: the solver has already stopped it.
    const Engine::Vec2 other = collision.rigidbody ? collision.rigidbody->Velocity() : Engine::Vec2{};
    // The relative velocity is the other body's minus the box's, so subtracting it from the
    // other's gives the box's own. Against still ground a relative y of 3 gives -3, which is below
    // -1 and breaks the box. The lower of this and the recorded speed counts, so either one can
    // show the fall.
    const float fall = std::min(_preStepVelocity.y, other.y - collision.relativeVelocity.y);
    if (fall >= -kBreakSpeed) return;
    if (!Util::ObsUtil::IsColliderBottom(GetNode(), collision.collider->GetNode())) return;
    Break();
}

void WoodenBox::Break() {
    _broken = true;
    if (Engine::Node* t = _target.Get()) {
        // Placed before it is activated, so it first appears where the box broke.
        t->SetPosition(GetNode()->Position().xy());
        t->SetActive(true);
    }
    if (!bc_break.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_break), false);
    GetNode()->Destroy();
}

}  // namespace Torvane::Game
