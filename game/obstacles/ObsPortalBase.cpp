/*
 * Moves objects between paired portals and relays light the same way. OnObsEnter runs on the
 * portal entered and hands the object to the pair's OnObsOut, which marks it, places it and sends
 * it off. The exit portal reads the mark in IsIgnoreThisEnterMutual when the arrival counts as an
 * entry.
 */
#include "game/obstacles/ObsPortalBase.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

IShine* ObsPortalBase::GetShine() const {
    Engine::Node* n = _shine.Get();
    if (!n) return nullptr;
    for (auto& c : n->Components())
        if (auto* s = dynamic_cast<IShine*>(c.get()); s && !c->IsDestroying()) return s;
    return nullptr;
}

void ObsPortalBase::OnObsAwake() {
    ObsMutualBase::OnObsAwake();
    if (IShine* beam = GetShine()) {
        beam->SetLightState(false);
        beam->SetShineType(_shineType);
        beam->SetConductivity(IsConductivity);
        beam->SetLightSize(lightY);
    }
    FixSprite();
    if (Engine::Node* n = _shine.Get()) {
        Engine::Vec3 e = n->LocalEulerAngles();
        n->SetLocalEulerAngles({e.x, e.y, lightAngle});
    }
}

bool ObsPortalBase::IsIgnoreThisEnterMutual(ObsBase* other) {
    const bool ignore = other && lastHashCode == IdentityOf(other);
    // Cleared whoever enters, so the mark covers one entry: the object that just came out is
    // ignored once and its next entry is accepted.
    lastHashCode = -1;
    return ignore;
}

void ObsPortalBase::OnObsEnter(ObsBase* obs) {
    ObsPortalBase* out = target.Get();
    if (!out || !obs) return;
    PlayClip(_audioSource.Get(), bc_delivery);
    out->OnObsOut(obs);
}

void ObsPortalBase::OnObsOut(ObsBase* obs) {
    if (!obs) return;
    Engine::Node* self = GetNode();
    const Engine::Vec2 a = self->TransformVector(startPos);
    const Engine::Vec2 b = self->TransformVector(dstPos);
    const Engine::Vec2 p = self->Position().xy();
    // Stored before the object moves here, so that its arrival finds the mark.
    lastHashCode = IdentityOf(obs);
    Engine::Node* n = obs->GetNode();
    n->SetPosition(p + a);
    auto* player = dynamic_cast<BasePlayer*>(obs);
    if (player) player->OnDirectionChange(_outDirection == OutDirection::Right ? 1 : -1);
    if (!player)
        if (auto* body = n->GetComponent<Engine::Rigidbody2D>()) {
            // The direction alone sets the sign: a `_velocity` of 4 or -4 gives -4 for Left. The
            // vertical speed is kept.
            const float vx = std::fabs(_velocity) * (_outDirection == OutDirection::Right ? 1.0f : -1.0f);
            body->SetVelocity({vx, body->Velocity().y});
            return;
        }
    // Characters, and objects without a body, are moved from the appearance point to the end of
    // the walk.
    Engine::Tween::Move(n, p + b, kExitWalkSeconds);
}

void ObsPortalBase::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D*, bool focus) {
    if (!hasLight) return;
    ObsPortalBase* out = target.Get();
    IShine* outBeam = out ? out->GetShine() : nullptr;
    if (!outBeam) return;
    // A pair that doesn't conduct still lights up, with its own type and length.
    if (focus && shine && out->IsConductivity) {
        outBeam->SetShineType(shine->GetShineType());
        outBeam->SetLightSize(shine->GetLightSize());
    }
    outBeam->SetLightState(focus);
}

}  // namespace Torvane::Game
