/*
 * Turns arrivals, departures and interact presses into toggles of the bound targets, and moves the
 * cap to match. Auto buttons toggle on the edges of enterCount, while Passive ones toggle when the
 * interaction is agreed. Both go through SwitchState, which updates the bound targets before
 * announcing the change.
 */
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/catalogue/switches/SwitchUtil.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

bool ButtonSwitch::Listed(ObsBase* other) const { return SwitchUtil::IsListed(targets, other); }

void ButtonSwitch::AddTarget(BasePlayer* copy) {
    // An empty list already admits anything, so the copy is not added and the list does not become
    // a filter for that copy alone.
    if (copy && !Listed(copy)) targets.emplace_back(copy);
}

void ButtonSwitch::InitState() {
    FixSprite();
    FixBindTargetsState(IsOpen);
    // An Auto cap starts up even if IsOpen is set, because it shows the load on the button and not
    // the switch state.
    ShowAnimation(_mutualType == MutualType::Passive && IsOpen, false);
}

void ButtonSwitch::FixSprite() {
    const auto i = static_cast<size_t>(_Color);
    if (Engine::SpriteRenderer* r = _renderer.Get(); r && i < _sprites.size()) r->SetSprite(_sprites[i]);
}

void ButtonSwitch::OnMutualStart(ObsBase* other, MutualType mutualType) {
    if (!Listed(other)) return;
    if (!targets.empty()) ++enterCount;
    if (mutualType == MutualType::Passive) {
        StartByType(other, mutualType);
    } else if (mutualType == MutualType::Auto && enterCount <= 1) {
        OnMutualEnd(MutualResult::AGREE, other);
        ShowAnimation(true, true);
    }
}

void ButtonSwitch::OnMutualExit(ObsBase* other) {
    if (!Listed(other)) return;
    // A copy or a reset can make an object leave that was never counted in.
    if (!targets.empty()) enterCount = std::max(0, enterCount - 1);
    if (_mutualType == MutualType::Passive) {
        if (dynamic_cast<BasePlayer*>(other)) WithdrawMutual();
    } else if (_mutualType == MutualType::Auto && enterCount == 0) {
        OnMutualEnd(MutualResult::AGREE, other);
        ShowAnimation(false, true);
    }
}

void ButtonSwitch::OnMutualCallback(MutualResult result, ObsBase* /*other*/) {
    if (result != MutualResult::AGREE) return;
    SwitchState(!IsOpen);
    // Auto caps are moved by OnMutualStart and OnMutualExit instead.
    if (_mutualType == MutualType::Passive) ShowAnimation(IsOpen, true);
}

void ButtonSwitch::SwitchState(bool open) {
    IsOpen = open;
    FixBindTargetsState(open);
    OnSwitchStateChange(open);
}

void ButtonSwitch::ShowAnimation(bool open, bool anim) {
    // Remembered even without a cap node, and read again when a paused stroke resumes.
    _capDown = open;
    Engine::Node* cap = buttonTf.Get();
    if (!cap) return;
    Engine::Tween::Kill(cap);
    const float end = open ? kPressedScale : kReleasedScale;
    Engine::Vec3 s = cap->LocalScale();
    if (!anim) {
        cap->SetLocalScale({s.x, end, s.z});
        return;
    }
    if (open) PlayClip(_audioSource.Get(), bc_button);
    MoveCap(cap, end);
}

void ButtonSwitch::MoveCap(Engine::Node* cap, float end) {
    const Engine::Vec3 s = cap->LocalScale();
    // Time is scaled by the distance left, so an interrupted stroke keeps its speed: with `time`
    // 0.2, going from 0.8 to 1 covers half the 0.4 stroke and takes 0.1 s.
    const float seconds = time * std::fabs(std::fabs(s.y) - end) / (kReleasedScale - kPressedScale);
    Engine::Tween::Scale(cap, Engine::Vec3{s.x, end, s.z}, seconds).SetEase(ease);
}

void ButtonSwitch::OnObsStopState() {
    if (Engine::Node* cap = buttonTf.Get()) Engine::Tween::Kill(cap);
}

void ButtonSwitch::OnObsRecoverState() {
    // The cap goes on to where it was heading, without a second click.
    if (Engine::Node* cap = buttonTf.Get()) MoveCap(cap, _capDown ? kPressedScale : kReleasedScale);
}

void ButtonSwitch::OnObsDestroy() { OnObsStopState(); }

}  // namespace Torvane::Game
