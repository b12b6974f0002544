#include "game/obstacles/catalogue/danger/Spikes.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

void Spikes::OnObsUpdate() {
    ObsRigidbodyBase::OnObsUpdate();
    Engine::Rigidbody2D* body = GetBody();
    if (!body) return;
    if (!isStart) {
        if (body->IsDynamic() && body->Velocity().y < -kStartSpeed) isStart = true;
        return;
    }
    // Landed: it has stopped falling (a falling spike's speed is well below zero, so the test is
    // on the size of the vertical speed).
    if (body->IsDynamic() && std::fabs(body->Velocity().y) <= kRestSpeed && callback) callback(this);
}

bool Spikes::IsHurt() {
    if (!isStart) return true;
    Engine::Rigidbody2D* body = GetBody();
    return body && body->IsDynamic();
}

void Spikes::SetBodyType(Engine::RigidbodyType2D type) {
    if (Engine::Rigidbody2D* body = GetBody()) body->SetBodyType(type);
}

}  // namespace Torvane::Game
