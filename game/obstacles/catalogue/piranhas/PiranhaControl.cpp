#include "game/obstacles/catalogue/piranhas/PiranhaControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SkeletonRenderer.h"
#include "game/obstacles/PatrolStep.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

void PiranhaControl::OnObsAwake() {
    _keyboardInput.Reset(GetNode()->GetComponent<KeyboardInput>());
    Piranha* fish = _piranha.Get();
    if (!fish) return;
    // As for the dogs, the ends are kept where the fish's own position is measured: in its
    // parent's space, so its facing and placement never shift them.
    Engine::Node* self = GetNode();
    const Engine::Vec2 at = self->Position().xy();
    const Engine::Vec2 s = at + self->TransformVector(startPos), e = at + self->TransformVector(endPos);
    Engine::Node* space = fish->GetNode()->Parent();
    recordStartPos = space ? space->InverseTransformPoint(s) : s;
    recordDstPos = space ? space->InverseTransformPoint(e) : e;
    if (Engine::Node* role = _role.Get(); role && _piranhaScale != 0) {
        const Engine::Vec3 sc = role->LocalScale();
        role->SetLocalScale({std::copysign(_piranhaScale, sc.x), _piranhaScale, 1});
    }
    if (WarnArea* area = _warnArea.Get()) {
        const bool on = _monsterType == MonsterType::Auto;
        area->GetNode()->SetActive(on);
        if (on) {
            area->PlaceBox({std::fabs(rbSize.x), std::fabs(rbSize.y)}, at + area->GetNode()->TransformVector(rbOffSet));
            area->SetOnWarnAreaBump([](Engine::Node*, bool) {});
        }
    }
    _piranhaCollider.Reset(fish->GetNode()->GetComponent<Engine::Collider2D>());
    fish->SetMass(_mass);
    SetSpeed(minSpeed);
    fish->SetKeyboardInput(_keyboardInput.Get());
    SetSteering(fish->GetState() == PiranhaState::Move ? curX : 0);
    Engine::Ref<PiranhaControl> me(this);
    fish->SetOnStateChange([me](PiranhaState state) {
        if (PiranhaControl* c = me.Get()) c->OnPiranhaStateChange(state);
    });
}

float PiranhaControl::Steering() const {
    KeyboardInput* input = _keyboardInput.Get();
    return input ? input->X : 0;
}

void PiranhaControl::SetSteering(float x) {
    if (KeyboardInput* input = _keyboardInput.Get()) input->X = x;
}

void PiranhaControl::SetSpeed(float speed) {
    // The fish never touches ground: it swims at its air speed; both are set so that a fish
    // resting on a floor swims as fast.
    if (Piranha* fish = _piranha.Get()) fish->runSpeed = fish->airSpeed = speed;
}

void PiranhaControl::OnObsUpdate() {
    Piranha* fish = _piranha.Get();
    if (!fish || !isGameStart) return;
    const PiranhaState state = fish->GetState();
    if (state == PiranhaState::Out) {
        _outTime += static_cast<float>(Engine::Time::DeltaTime());
        // It fades as it goes, so it never shows swimming through the banks.
        if (Engine::SkeletonAnimation* look = fish->skeletonAnimation.Get())
            if (auto* r = look->GetNode()->GetComponent<Engine::SkeletonRenderer>())
                r->color.a = std::max(0.0f, 1 - _outTime / kOutSeconds);
        if (_outTime >= kOutSeconds) GetNode()->SetActive(false);
        return;
    }
    if (state != PiranhaState::Move) return;
    if (recordStartPos.x >= recordDstPos.x || fish->IsAnimationState()) {
        SetSteering(0);
        return;
    }
    if (std::optional<float> turn = Util::PatrolStep::Next(*fish->GetNode(), _piranhaCollider.Get(), recordStartPos,
                                                           recordDstPos, delayTime, curDelayTime))
        SetSteering(*turn);
}

void PiranhaControl::OnPiranhaStateChange(PiranhaState state) {
    SetSteering(Steering() != 0 ? Steering() : 1);
    if (state == PiranhaState::Out) {
        SetSteering(_direction == OutDirection::Right ? 1 : -1);
        SetSpeed(kOutSpeed);
        _outTime = 0;
    }
    if (_stopped) {
        // Fed while paused (a script, the pause itself): it sets off when play resumes.
        curX = Steering();
        SetSteering(0);
    }
    if (BaseRescue* root = GetRescueGame()) root->OnPlayerStateChange(GetNode(), _piranha.Get());
}

void PiranhaControl::OnObsStopState() {
    if (_stopped) return;
    _stopped = true;
    curX = Steering();
    SetSteering(0);
}

void PiranhaControl::OnObsRecoverState() {
    if (!_stopped) return;
    _stopped = false;
    SetSteering(curX);
}

void PiranhaControl::OnObsDestroy() { StopAllRoutines(); }

}  // namespace Torvane::Game
