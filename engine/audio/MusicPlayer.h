#pragma once
// The background music: one clip at a time on the device's music channel, looped or once.
// Pausing keeps the position and resuming goes on from it; Play and Restart start over.
#include "engine/audio/AudioPlayback.h"

namespace Torvane::Engine {

class MusicPlayer {
public:
    MusicPlayer() { playback_.UseMusicChannel(); }

    // Starts `clip` from its beginning (null stops the music).
    void Play(AudioClipPtr clip, bool loop = true);
    void Pause() { playback_.Pause(); }
    void Resume() { playback_.Resume(); }
    void Stop() { playback_.Stop(); }
    // The current clip from its beginning.
    void Restart() { playback_.Play(); }

    void SetVolume(float volume) { playback_.SetVolume(volume); }
    float Volume() const { return playback_.Volume(); }
    bool IsPlaying() const { return playback_.IsPlaying(); }
    bool IsPaused() const { return playback_.IsPaused(); }
    double Position() const { return playback_.Position(); }
    const AudioClipPtr& Clip() const { return playback_.Clip(); }
    bool Loop() const { return playback_.Loop(); }

    // The underlying player, for code that drives music and sources alike.
    AudioPlayback& Playback() { return playback_; }

private:
    AudioPlayback playback_;
};

}  // namespace Torvane::Engine
