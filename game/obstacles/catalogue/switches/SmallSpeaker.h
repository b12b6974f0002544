#pragma once
// A loudspeaker driven by a switch: OPEN plays its music (the sound waves beside it pulse, its
// own loop plays on `_audioSource`), CLOSE silences it. The objects of `bindsObsBases` (guard
// dogs) hear of it through OnSmallSpeakerChange, only when the music starts or stops: a speaker
// that starts silent tells nobody, one that starts playing lulls them at once, and a pause of the
// level tells nobody anything.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ISmallSpeaker.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class SmallSpeaker : public ObsBindBase, public ISmallSpeaker {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _effectLeftTf, _effectRightTf;  // frame animations over their children
    std::vector<Engine::Ref<ObsBase>> bindsObsBases;          // told of the music
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_music;  // clip key looped while on; optional

    // --- Runtime ---
    Engine::Sequence _sequenceLeft, _sequenceRight;

    static constexpr float kFrameSeconds = 0.8f;

    std::string GetObsTag() const override { return ObsConstant::SmallSpeaker; }
    void OnObsAwake() override;
    void OnBindStateChange(BindState state) override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;

    // Shows the state and tells `bindsObsBases`; OPEN and CLOSE only.
    void SwitchState(BindState state);
    void FixEffectState(bool show);
    void FixBindTargetsState(bool open);

    // --- ISmallSpeaker ---
    bool IsPlayingMusic() const override { return _state == BindState::OPEN; }
    Engine::Node* GetSpeakerNode() const override { return GetNode(); }

    static void Reflect(Engine::Reflector<SmallSpeaker>& r) {
        r.Base<ObsBindBase>();
        r.Field("_effectLeftTf", &SmallSpeaker::_effectLeftTf);
        r.Field("_effectRightTf", &SmallSpeaker::_effectRightTf);
        r.Field("bindsObsBases", &SmallSpeaker::bindsObsBases);
        r.Field("_audioSource", &SmallSpeaker::_audioSource);
        r.Field("bc_music", &SmallSpeaker::bc_music);
    }

private:
    void FixMusic(bool play);
};

}  // namespace Torvane::Game
