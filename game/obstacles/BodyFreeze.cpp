/*
 * Saves a body's type and holds it in Stop, then restores the type before releasing it in Recover.
 */
#include "game/obstacles/BodyFreeze.h"

namespace Torvane::Game {

void BodyFreeze::Stop(Engine::Rigidbody2D* body) {
    // A repeated Stop must not overwrite a type that SetSavedType stored during the pause.
    if (_stopped || !body) return;
    _stopped = true;
    _type = body->BodyType();
    body->Hold();
}

void BodyFreeze::Recover(Engine::Rigidbody2D* body) {
    if (!_stopped) return;
    _stopped = false;
    if (!body) return;
    body->SetBodyType(_type);
    body->Release();
}

}  // namespace Torvane::Game
