/*
 * Splits a crate once, turning its own colliders into triggers and letting both halves fall. Each
 * half has its own freeze, which the pause and resume calls drive and which OnSplit consults.
 */
#include "game/obstacles/catalogue/boxes/SplitWoonden.h"

#include "audio/AudioManager.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

void SplitWoonden::OnSplit() {
    if (_split) return;
    _split = true;
    for (auto* c : GetNode()->GetComponents<Engine::Collider2D>()) c->SetTrigger(true);
    // A tap splits the crate even under the pause menu: then the halves fall on resume.
    auto loosen = [](Engine::Rigidbody2D* body, BodyFreeze& freeze) {
        if (!body) return;
        // Changing a held body now would interfere with the pause, so the dynamic type is stored
        // as the one to resume with.
        if (freeze.IsStopped()) {
            freeze.SetSavedType(Engine::RigidbodyType2D::Dynamic);
        } else {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->WakeUp();
        }
    };
    loosen(_leftRig.Get(), _leftFreeze);
    loosen(_RightRig.Get(), _rightFreeze);
    if (!bc_break.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_break), false);
}

// Both halves are frozen whether or not the crate has split, so OnSplit can tell a pause from
// either freeze.
void SplitWoonden::OnObsStopState() {
    _leftFreeze.Stop(_leftRig.Get());
    _rightFreeze.Stop(_RightRig.Get());
}

void SplitWoonden::OnObsRecoverState() {
    _leftFreeze.Recover(_leftRig.Get());
    _rightFreeze.Recover(_RightRig.Get());
}

}  // namespace Torvane::Game
