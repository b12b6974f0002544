#include "game/obstacles/BodyFreeze.h"

namespace Torvane::Game {

void BodyFreeze::Stop(Engine::Rigidbody2D* body) {
    if (_stopped || !body) return;
    _stopped = true;
    _type = body->BodyType();
    _velocity = body->Velocity();
    _spin = body->AngularVelocity();
    body->SetBodyType(Engine::RigidbodyType2D::Static);
}

void BodyFreeze::Recover(Engine::Rigidbody2D* body) {
    if (!_stopped) return;
    _stopped = false;
    if (!body) return;
    body->SetBodyType(_type);
    if (_type == Engine::RigidbodyType2D::Static) return;
    body->SetVelocity(_velocity);
    body->SetAngularVelocity(_spin);
    body->WakeUp();
}

}  // namespace Torvane::Game
