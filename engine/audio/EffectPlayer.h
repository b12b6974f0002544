#pragma once
// Short one-shot sounds (clicks, jumps) that overlap freely. Each sound plays once to its end on
// its own channel; finished ones are dropped after each frame's advance. When kMaxVoices are
// sounding, the oldest is cut to make room, so a burst of effects cannot take every channel.
#include <memory>
#include <vector>

#include "engine/audio/AudioPlayback.h"

namespace Torvane::Engine {

class EffectPlayer {
public:
    static constexpr size_t kMaxVoices = 32;

    // Plays `clip` once at the player's volume times `volumeScale` (0..1).
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void StopAll();

    // 0..1; applies to the sounds already playing too.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    bool IsPlaying() const { return ActiveCount() > 0; }
    size_t ActiveCount() const;

    struct Voice {
        std::unique_ptr<AudioPlayback> playback;
        float scale = 1;
    };
    const std::vector<Voice>& Voices() const { return voices_; }

    // Drops the sounds that have ended; called by the service after advancing.
    void Prune();

private:
    std::vector<Voice> voices_;
    float volume_ = 1;
};

}  // namespace Torvane::Engine
