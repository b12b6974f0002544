#include "game/obstacles/catalogue/guards/GuardControl.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/obstacles/PatrolStep.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

void GuardControl::OnObsAwake() {
    _keyboardInput.Reset(GetNode()->GetComponent<KeyboardInput>());
    Guard* dog = _guard.Get();
    if (!dog) return;
    // The ends are kept where the dog's own position is measured: in its parent's space. (In the
    // dog's own frame they would flip with its facing and shift with its placement.)
    Engine::Node* self = GetNode();
    const Engine::Vec2 at = self->Position().xy();
    const Engine::Vec2 s = at + self->TransformVector(startPos), e = at + self->TransformVector(endPos);
    Engine::Node* space = dog->GetNode()->Parent();
    recordStartPos = space ? space->InverseTransformPoint(s) : s;
    recordDstPos = space ? space->InverseTransformPoint(e) : e;
    InitState();
    dog->SetMass(_mass);
    dog->runSpeed = minSpeed;
    dog->SetKeyboardInput(_keyboardInput.Get());
    // A dog that starts lying down, beaten or dead keeps its first steering for when it wakes,
    // but does not slide along in its sleep.
    const GuardState state = dog->GetGuardState();
    const bool still = state == GuardState::NoAttack || state == GuardState::Die || state == GuardState::Static;
    SetSteering(_patrolType == PatrolType::Auto && !still ? curX : 0);
    Engine::Ref<GuardControl> me(this);
    dog->SetOnGuardStateChange([me](GuardState state) {
        if (GuardControl* c = me.Get()) c->OnGuardStateChange(state);
    });
    dog->SetOnGuardDieEnd([me] {
        if (GuardControl* c = me.Get()) c->OnGuardDieEnd();
    });
}

void GuardControl::InitState() {
    if (Engine::Node* role = _role.Get(); role && _guardScale != 0) {
        const Engine::Vec3 s = role->LocalScale();
        // The sign of x is the facing; only the size comes from the setting.
        role->SetLocalScale({std::copysign(_guardScale, s.x), _guardScale, 1});
    }
    if (WarnArea* area = _warnArea.Get()) {
        const bool on = _monsterType == MonsterType::Auto;
        area->GetNode()->SetActive(on);
        if (on) {
            area->PlaceBox({std::fabs(rbSize.x), std::fabs(rbSize.y)},
                           GetNode()->Position().xy() + area->GetNode()->TransformVector(rbOffSet));
            Engine::Ref<GuardControl> me(this);
            area->SetOnWarnAreaBump([me](Engine::Node* other, bool isEnter) {
                if (GuardControl* c = me.Get()) c->OnWarnArea(other, isEnter);
            });
        }
    }
    if (Guard* dog = _guard.Get()) _guradCollider.Reset(dog->GetNode()->GetComponent<Engine::Collider2D>());
}

float GuardControl::Steering() const {
    KeyboardInput* input = _keyboardInput.Get();
    return input ? input->X : 0;
}

void GuardControl::SetSteering(float x) {
    if (KeyboardInput* input = _keyboardInput.Get()) input->X = x;
}

void GuardControl::OnWarnArea(Engine::Node* other, bool isEnter) {
    Guard* dog = _guard.Get();
    ObsBase* obs = other ? other->GetComponent<ObsBase>() : nullptr;
    if (!dog || !obs || obs->GetObsTag() != ObsConstant::Cat) return;
    if (isEnter) {
        ++_catsInside[other];
    } else if (auto it = _catsInside.find(other); it != _catsInside.end() && --it->second <= 0) {
        _catsInside.erase(it);
    }
    // With two cats about, the dog calms down only when the last one has gone.
    dog->runSpeed = IsCatNear() ? maxSpeed : minSpeed;
}

void GuardControl::OnObsUpdate() {
    Guard* dog = _guard.Get();
    if (!dog || _patrolType == PatrolType::Static || !isGameStart) return;
    const GuardState state = dog->GetGuardState();
    if (state == GuardState::NoAttack || state == GuardState::Die) return;
    if (recordStartPos.x >= recordDstPos.x || dog->IsAnimationState()) {
        SetSteering(0);
        return;
    }
    if (std::optional<float> turn = Util::PatrolStep::Next(*dog->GetNode(), _guradCollider.Get(), recordStartPos,
                                                           recordDstPos, delayTime, curDelayTime))
        SetSteering(*turn);
}

void GuardControl::OnGuardStateChange(GuardState state) {
    Guard* dog = _guard.Get();
    SetSteering(Steering() != 0 ? Steering() : 1);
    switch (state) {
        case GuardState::HasAttack: SetSteering(1); break;
        case GuardState::Irritable:
            if (dog) dog->runSpeed = maxSpeed;
            break;
        case GuardState::NoAttack:
        case GuardState::Die:
        case GuardState::Static: SetSteering(0); break;
        case GuardState::kind: break;
    }
    if (_stopped && state != GuardState::kind) {
        // Paused (a beam switched by the pause itself, a script): the steering waits for the resume.
        curX = Steering();
        SetSteering(0);
    }
    if (BaseRescue* root = GetRescueGame()) root->OnPlayerStateChange(GetNode(), dog);
}

void GuardControl::OnGuardDieEnd() {
    Engine::Ref<GuardControl> me(this);
    WaitCallback(kRemoveDelay, [me] {
        if (GuardControl* c = me.Get()) c->GetNode()->SetActive(false);
    });
}

void GuardControl::OnObsStopState() {
    if (_stopped) return;
    _stopped = true;
    curX = Steering();
    SetSteering(0);
}

void GuardControl::OnObsRecoverState() {
    if (!_stopped) return;
    _stopped = false;
    SetSteering(curX);
}

void GuardControl::OnSmallSpeakerChange(ISmallSpeaker* smallSpeaker, bool open) {
    if (Guard* dog = _guard.Get()) dog->OnSmallSpeakerChange(smallSpeaker, open);
}

void GuardControl::OnObsDestroy() { StopAllRoutines(); }

}  // namespace Torvane::Game
