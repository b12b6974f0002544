#pragma once
// One of the audio manager's two players: an AudioSource the scene gives it, or a bare engine
// player (the engine's music player). Sources are driven through their own operations so their
// settings stay in step with what plays.
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"

namespace Torvane::Manager {

class AudioPlayerSlot {
public:
    void Use(Engine::AudioSource* source);
    void Use(Engine::AudioPlayback* playback);
    bool IsSet() const { return source_ || playback_; }

    void SetClip(const Engine::AudioClipPtr& clip);
    void SetLoop(bool loop);
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    // What is playing, for reading; null when unset.
    const Engine::AudioPlayback* State() const;

private:
    Engine::AudioSource* source_ = nullptr;
    Engine::AudioPlayback* playback_ = nullptr;
};

}  // namespace Torvane::Manager
