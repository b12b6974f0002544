/*
 * Turns physics contacts into the start, end and exit of an interaction. The four contact handlers
 * find the other object and filter characters, then Enter and Exit apply the shared checks before
 * they call the subclass. OnMutualEnd closes the interaction and reports it outward.
 */
#include "game/obstacles/ObsMutualBase.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/play/BaseRescue.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

bool ObsMutualBase::CanMutualNow() {
    BaseRescue* root = GetRescueGame();
    return !root || root->CanMutual();
}

void ObsMutualBase::OnMutualEnd(MutualResult result, ObsBase* target) {
    // Set before the calls below, so a one-time object already refuses a new entry while they run.
    IsMutualed = true;
    OnMutualCallback(result, target);
    if (_onMutualListener) _onMutualListener(result, target);
    if (BaseRescue* root = GetRescueGame()) root->OnTargetMutualEnd(result, target ? target->GetNode() : nullptr, GetNode());
}

void ObsMutualBase::StartByType(ObsBase* target, MutualType mutualType) {
    if (mutualType == MutualType::Auto) {
        OnMutualEnd(MutualResult::AGREE, target);
        return;
    }
    auto* player = dynamic_cast<BasePlayer*>(target);
    // Other objects, and characters not under control, get no button; here their interaction can
    // complete only as Auto.
    if (!player || !player->isControl) return;
    if (BaseRescue* root = GetRescueGame()) root->OnMutualStart(this, MutualType::Passive, target);
}

void ObsMutualBase::WithdrawMutual() {
    if (BaseRescue* root = GetRescueGame()) root->OnMutualExit();
}

void ObsMutualBase::Enter(ObsBase* target) {
    if (!target || !CanMutualNow()) return;
    if (IsMutualed && !IsRepeat) return;
    // Kept last because the test can change state: ObsPortalBase clears its re-entry mark in it,
    // and an entry refused above must not use that up.
    if (IsIgnoreThisEnterMutual(target)) return;
    OnMutualStart(target, _mutualType);
}

void ObsMutualBase::Exit(ObsBase* target) {
    if (!target || !CanMutualNow()) return;
    OnMutualExit(target);
}

void ObsMutualBase::OnTriggerEnter2D(Engine::Collider2D& other) {
    ObsBase* target = ObsOn(&other);
    // A null target passes this test, since the cast gives null, and is dropped in Enter.
    if (dynamic_cast<BasePlayer*>(target) && !other.IsTrigger()) return;
    Enter(target);
}

void ObsMutualBase::OnTriggerExit2D(Engine::Collider2D& other) {
    ObsBase* target = ObsOn(&other);
    if (dynamic_cast<BasePlayer*>(target) && !other.IsTrigger()) return;
    Exit(target);
}

void ObsMutualBase::OnCollisionEnter2D(const Engine::Collision2D& c) {
    ObsBase* target = ObsOn(c.collider);
    if (dynamic_cast<BasePlayer*>(target)) return;
    Enter(target);
}

void ObsMutualBase::OnCollisionExit2D(const Engine::Collision2D& c) {
    ObsBase* target = ObsOn(c.collider);
    if (dynamic_cast<BasePlayer*>(target)) return;
    Exit(target);
}

}  // namespace Torvane::Game
