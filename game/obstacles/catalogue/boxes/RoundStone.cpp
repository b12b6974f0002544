/*
 * Drives a boulder through the body of its stone, which it borrows at creation. The warning area
 * and the stone report contacts to two listeners: the first starts the run, the second handles die
 * areas and walls. StartRun tweens a speed that SetSpeed writes to the body along one axis, and it
 * serves the first start, the return from a die area and the resume after a pause. While
 * `_stopped` is set, both listeners ignore what they are told.
 */
#include "game/obstacles/catalogue/boxes/RoundStone.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

using Engine::RigidbodyType2D;

void RoundStone::OnObsAwake() {
    StoneCell* stone = _stone.Get();
    if (!stone) return;
    stone->SetMass(_mass);
    _rigidbody2D.Reset(stone->GetBody());
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (body) lastVelocity = body->Velocity();
    InitState();
    if (_rigidType == RigidType::Dynamic && body) {
        // Parked as static so that physics cannot move it before a player arrives; a template with
        // `isRun` already set starts rolling at once.
        body->SetBodyType(RigidbodyType2D::Static);
        if (isRun) StartRun();
    }
    if (body) _lastBodyType = body->BodyType();
}

void RoundStone::InitState() {
    if (WarnArea* area = _warnArea.Get()) {
        const bool dynamic = _rigidType == RigidType::Dynamic;
        area->GetNode()->SetActive(dynamic);
        if (dynamic) {
            // The offset is in the area's own axes, so it is turned by the area's transform before
            // being added to the boulder's world position.
            area->PlaceBox(rbSize, GetNode()->Position().xy() + area->GetNode()->TransformVector(rbOffSet));
            // The listener holds a Ref, not a bare `this`, so a call that comes after the boulder
            // is gone does nothing.
            Engine::Ref<RoundStone> self(this);
            area->SetOnWarnAreaBump([self](Engine::Node* other, bool isEnter) {
                if (RoundStone* me = self.Get()) me->OnWarnAreaBumpListener(other, isEnter);
            });
        }
    }
    if (StoneCell* stone = _stone.Get()) {
        Engine::Ref<RoundStone> self(this);
        stone->SetOnStoneBumpListener([self](Engine::Component* other, bool isEnter) {
            if (RoundStone* me = self.Get()) me->OnStoneBumpListener(other, isEnter);
        });
    }
}

void RoundStone::OnWarnAreaBumpListener(Engine::Node* other, bool isEnter) {
    // Once `isRun` is set, later entries are ignored, so the area starts the boulder only once.
    if (!isEnter || isRun || !other || _stopped) return;
    BasePlayer* player = other->GetComponent<BasePlayer>();
    if (!player) return;
    // Only the players listed in the template count; with an empty list nobody sets the boulder
    // off.
    if (std::none_of(players.begin(), players.end(), [player](const Engine::Ref<BasePlayer>& p) { return p == player; }))
        return;
    isRun = true;
    StartRun();
}

void RoundStone::OnStoneBumpListener(Engine::Component* other, bool isEnter) {
    // A stone held still under the pause meets nothing in play.
    if (_stopped || !other) return;
    ObsBase* obs = ObsOn(other);
    StoneCell* stone = _stone.Get();
    if (!obs || !stone) return;
    const std::string tag = obs->GetObsTag();
    auto* collider = stone->GetNode()->GetComponent<Engine::Collider2D>();
    if (tag == ObsConstant::DieArea) {
        // Undoes the trigger state that a wall gave the stone, so that it is solid again for its
        // next run.
        if (collider) collider->SetTrigger(false);
        if (_rigidType == RigidType::Static) {
            StopAnimation();
            GetNode()->SetActive(false);
            return;
        }
        // Back to the origin of its parent, keeping z. Speed and spin are cleared before StartRun,
        // which would otherwise take the old speed as its starting point and shorten the drive.
        stone->GetNode()->SetLocalPosition({0, 0, stone->GetNode()->LocalPosition().z});
        if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        if (isRun) StartRun();
        return;
    }
    // As a trigger the stone passes through the wall; it stays one until it meets a die area.
    if (tag == ObsConstant::Wall && isEnter && collider) collider->SetTrigger(true);
}

float RoundStone::DriveSeconds(float from) const {
    // No top speed, no drive: the speed is simply set (never a zero by zero).
    if (!(maxSpeed > 0) || !(time > 0)) return 0;
    // The time shrinks with the speed still to gain, so the rate of change is constant: with
    // `maxSpeed` 8 and `time` 2, a start from rest takes 2 s and a start at 2 takes 1.5 s.
    return time * std::fabs(maxSpeed - from) / maxSpeed;
}

void RoundStone::StartRun() {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;
    // Ends any earlier drive and sound first, since a restart would otherwise leave two tweens
    // writing the speed.
    StopAnimation();
    PlayClip(_audioSource.Get(), bc_rock, true);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->WakeUp();
    const Engine::Vec2 v = body->Velocity();
    const bool horizontal = _speedType == SpeedType::Left || _speedType == SpeedType::Right;
    // Only the size of the speed along the drive axis matters here; SetSpeed puts the sign back.
    // Rolling left at x = -3 gives a start of 3.
    const float start = std::fabs(horizontal ? v.x : v.y);
    const float seconds = DriveSeconds(start);
    if (seconds <= 0) {
        SetSpeed(maxSpeed);
        return;
    }
    _driveSpeed = start;
    Engine::Ref<RoundStone> self(this);
    // The tween works on `_driveSpeed`, not on the body's velocity, so a bump that slows the stone
    // during the drive is overridden at the next step.
    speedAnimation = Engine::TweenFloat(
        this,
        [self] {
            RoundStone* me = self.Get();
            return me ? me->_driveSpeed : 0.0f;
        },
        [self](const float& s) {
            if (RoundStone* me = self.Get()) {
                me->_driveSpeed = s;
                me->SetSpeed(s);
            }
        },
        maxSpeed, seconds);
}

// Replaces one component and leaves the other to physics, so a stone driven sideways can still
// fall: `Left` at 5 turns (1, -2) into (-5, -2).
void RoundStone::SetSpeed(float speed) {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;
    Engine::Vec2 v = body->Velocity();
    switch (_speedType) {
        case SpeedType::Left: v.x = -speed; break;
        case SpeedType::Right: v.x = speed; break;
        case SpeedType::Top: v.y = speed; break;
        case SpeedType::Bottom: v.y = -speed; break;
    }
    body->SetVelocity(v);
}

void RoundStone::StopAnimation() {
    if (Engine::AudioSource* source = _audioSource.Get()) Manager::AudioManager::StopSound(source);
    speedAnimation.Kill();
}

void RoundStone::OnObsStopState() {
    if (_stopped) return;
    // The drive ends before the body is held, so no tween step writes a speed to it during the
    // pause.
    StopAnimation();
    _stopped = true;
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;
    lastVelocity = body->Velocity();
    lastSpin = body->AngularVelocity();
    _lastBodyType = body->BodyType();
    // Held, not made static: a change of type would end the stone's contacts, and the resume
    // would begin them again, the stone slowed by a rebuilt contact with the ground and a cat or
    // dog beside it touched anew by a moving stone.
    body->Hold();
}

void RoundStone::OnObsRecoverState() {
    if (!_stopped) return;
    _stopped = false;
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;
    // A boulder still waiting for its player was saved as static and goes back to waiting.
    body->SetBodyType(_lastBodyType);
    // Both kinds keep the motion they had: a pause must not stall a rolling boulder.
    body->Release();
    // The pause killed the tween and the sound, so both begin anew from the present speed; at 6 of
    // 8 with `time` 2, the drive needs only 0.5 s more.
    if (_rigidType == RigidType::Dynamic && isRun && GetNode()->ActiveInHierarchy()) StartRun();
}

void RoundStone::OnObsDestroy() { StopAnimation(); }

}  // namespace Torvane::Game
