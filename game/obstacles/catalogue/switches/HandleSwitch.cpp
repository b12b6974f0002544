#include "game/obstacles/catalogue/switches/HandleSwitch.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/catalogue/switches/SwitchUtil.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

float HandleSwitch::ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d >= 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float HandleSwitch::ThrowSeconds(float targetAngle) const {
    const Engine::Node* handle = handleTf.Get();
    if (!handle) return 0;
    // Signed and the short way round: the engine may report the handle's angle as 0..360, and
    // the raw difference would make a throw from rest take 290 degrees' worth of time.
    const float full = std::fabs(kOpenAngle - kClosedAngle);
    return time * std::fabs(ShortestAngle(handle->LocalRotation(), targetAngle)) / full;
}

void HandleSwitch::InitState() {
    FixHandleSprite();
    SwitchState(IsOpen, false);
}

void HandleSwitch::FixHandleSprite() {
    const auto i = static_cast<size_t>(_handleSwitchColor);
    if (Engine::SpriteRenderer* r = handleRenderer.Get(); r && i < _handleSprites.size()) r->SetSprite(_handleSprites[i]);
}

void HandleSwitch::StopAnimation() {
    if (Engine::Node* handle = handleTf.Get()) Engine::Tween::Kill(handle);
}

void HandleSwitch::SwitchState(bool open, bool anim) {
    StopAnimation();
    IsOpen = open;
    FixBindTargetsState(open);
    Engine::Node* handle = handleTf.Get();
    if (!handle) return;
    const float angle = open ? kOpenAngle : kClosedAngle;
    if (!anim) {
        handle->SetLocalRotation(angle);
        return;
    }
    Engine::Tween::LocalRotate(handle, angle, ThrowSeconds(angle)).SetEase(ease);
}

void HandleSwitch::OnMutualStart(ObsBase* other, MutualType mutualType) {
    if (!SwitchUtil::IsListed(targets, other)) return;
    StartByType(other, mutualType);
}

void HandleSwitch::OnMutualExit(ObsBase* other) {
    if (!SwitchUtil::IsListed(targets, other)) return;
    // Only the steered cat was offered the button; a box rolling off leaves it be.
    if (_mutualType == MutualType::Passive && dynamic_cast<BasePlayer*>(other)) WithdrawMutual();
}

void HandleSwitch::OnMutualCallback(MutualResult result, ObsBase* other) {
    if (result != MutualResult::AGREE) return;
    SwitchUtil::PlayOperatingClip(other, GetNode(), true);
    PlayClip(_audioSource.Get(), bc_open);
    SwitchState(!IsOpen, true);
    OnSwitchStateChange(IsOpen);
}

}  // namespace Torvane::Game
