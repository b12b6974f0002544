/*
 * Drives a body back and forth between two recorded ends by setting its velocity on the game's
 * update. OnBindStateChange stores the switch state and FixMoveState arms or halts the run;
 * OnObsUpdate then times any pause, lets the subclass's TurnAt choose the direction and applies
 * the velocity. RecordEnds has to run before the first driven frame, since until then _velocity is
 * zero and the body stands still.
 */
#include "game/obstacles/catalogue/platforms/ShuttlePlatform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsRigidbodyBase.h"

namespace Torvane::Game {

using Engine::RigidbodyType2D;

void ShuttlePlatform::OnBindStateChange(BindState state) {
    if (!Dynamic || state == _state) return;
    _state = state;
    FixMoveState(state);
}

// OPEN only arms the run; the velocity comes from the next OnObsUpdate that gets past its guards.
void ShuttlePlatform::FixMoveState(BindState state) {
    if (state == BindState::OPEN) {
        _isRun = true;
        if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetBodyType(RigidbodyType2D::Kinematic);
    } else if (state == BindState::CLOSE) {
        StopMoveAnimation();
    }
}

// The direction, the waiting flag and the time waited are left alone, so a resumed run continues
// the same leg or the rest of its pause.
void ShuttlePlatform::StopMoveAnimation() {
    _isRun = false;
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
}

void ShuttlePlatform::SetToStart(bool toStart) {
    if (toStart == isToStart) return;
    isToStart = toStart;
    _isWaitting = true;
    _waitTime = 0;
}

void ShuttlePlatform::ApplyVelocity() {
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity(isToStart ? -_velocity : _velocity);
}

void ShuttlePlatform::OnObsUpdate() {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!Dynamic || !isGameStart || !_isRun || !body) return;
    const float delay = EndDelay();
    if (_isWaitting && delay > 0) {
        _waitTime += Engine::Time::DeltaTime();
        // With a delay of 0.5 and frames of 0.2 s, the body is held at 0.2 and 0.4 and leaves at
        // 0.6.
        if (delay > _waitTime) {
            body->SetVelocity({0, 0});
            return;
        }
        _isWaitting = false;
        body->SetBodyType(RigidbodyType2D::Kinematic);
        ApplyVelocity();
        return;
    }
    // Clears what a turn without a delay left set, so after TurnAt the flag is true only if the
    // direction changed on this frame.
    _isWaitting = false;
    if (!TurnAt(body->GetNode()->LocalPosition().xy())) return;
    // With a pause to make, the body stands still from the turn on.
    if (_isWaitting && delay > 0) {
        body->SetVelocity({0, 0});
        return;
    }
    ApplyVelocity();
}

void ShuttlePlatform::RecordEnds(Engine::Vec2 worldStart, Engine::Vec2 worldEnd, Engine::Vec2 axisDelta) {
    recordWorldStartPos = {worldStart, 0};
    recordWorldEndPos = {worldEnd, 0};
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    Engine::Node* space = body ? body->GetNode()->Parent() : nullptr;
    recordLocalStartPos = {space ? space->InverseTransformPoint(worldStart) : worldStart, 0};
    recordLocalEndPos = {space ? space->InverseTransformPoint(worldEnd) : worldEnd, 0};
    // Equal differences count as vertical. The velocity always points up the axis; isToStart
    // negates it.
    _direction = std::fabs(axisDelta.x) > std::fabs(axisDelta.y) ? Direction::Horizontal : Direction::Vertical;
    _velocity = _direction == Direction::Horizontal ? Engine::Vec2{_speed, 0} : Engine::Vec2{0, _speed};
    if (body)
        body->SetConstraints(Engine::kFreezeRotation |
                             (_direction == Direction::Horizontal ? Engine::kFreezePositionY : Engine::kFreezePositionX));
}

std::vector<Engine::Node*> ShuttlePlatform::BindList() const {
    std::vector<Engine::Node*> out;
    for (const auto& t : bindTargets)
        if (Engine::Node* n = t.Get()) out.push_back(n);
    return out;
}

Engine::Vec3 ShuttlePlatform::GetVelocity() {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    return body ? Engine::Vec3{body->Velocity(), 0} : Engine::Vec3{};
}

float ShuttlePlatform::GetMass() const {
    const Engine::Rigidbody2D* body = _rigidbody2D.Get();
    return body ? body->Mass() : 0;
}

void ShuttlePlatform::SetMass(float mass) {
    // A mass of exactly zero is replaced by the minimum.
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetMass(mass == 0 ? ObsRigidbodyBase::kMinMass : mass);
}

}  // namespace Torvane::Game
