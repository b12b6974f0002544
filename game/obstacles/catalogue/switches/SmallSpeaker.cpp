#include "game/obstacles/catalogue/switches/SmallSpeaker.h"

#include "audio/AudioManager.h"
#include "engine/core/Node.h"
#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

void SmallSpeaker::OnObsAwake() {
    _sequenceLeft = Util::AnimationUtil::PlayFrameAnimation(_effectLeftTf.Get(), kFrameSeconds);
    _sequenceRight = Util::AnimationUtil::PlayFrameAnimation(_effectRightTf.Get(), kFrameSeconds);
    // Silence at the start is no news: telling the dogs "off" here would wake the ones the level
    // placed asleep.
    if (_state == BindState::OPEN)
        SwitchState(_state);
    else
        FixEffectState(false);
}

void SmallSpeaker::OnBindStateChange(BindState state) {
    if (state == _state) return;
    _state = state;
    SwitchState(state);
}

void SmallSpeaker::SwitchState(BindState state) {
    if (state != BindState::OPEN && state != BindState::CLOSE) return;
    const bool open = state == BindState::OPEN;
    FixEffectState(open);
    FixMusic(open);
    FixBindTargetsState(open);
}

void SmallSpeaker::FixEffectState(bool show) {
    for (Engine::Node* n : {_effectLeftTf.Get(), _effectRightTf.Get()})
        if (n) n->SetActive(show);
}

void SmallSpeaker::FixBindTargetsState(bool open) {
    // A dog may be taken away while it reacts; walk a copy.
    std::vector<Engine::Ref<ObsBase>> list = bindsObsBases;
    for (auto& ref : list)
        if (ObsBase* obs = ref.Get()) obs->FixSmallSpeakerState(this, open);
}

void SmallSpeaker::FixMusic(bool play) {
    Engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (play)
        PlayClip(source, bc_music, true);
    else
        Manager::AudioManager::StopSound(source);
}

void SmallSpeaker::OnObsStopState() {
    _sequenceLeft.Pause();
    _sequenceRight.Pause();
    if (Engine::AudioSource* source = _audioSource.Get()) source->Pause();
}

void SmallSpeaker::OnObsRecoverState() {
    // Only the look and the sound come back: the dogs heard nothing new.
    _sequenceLeft.Play();
    _sequenceRight.Play();
    FixEffectState(_state == BindState::OPEN);
    if (Engine::AudioSource* source = _audioSource.Get(); source && _state == BindState::OPEN) source->UnPause();
}

void SmallSpeaker::OnObsDestroy() {
    _sequenceLeft.Kill();
    _sequenceRight.Kill();
}

}  // namespace Torvane::Game
