#pragma once
// A sound that belongs to one object: a clip, looped or not, at its own volume. Settings:
//   "clip"        asset key of the clip ("Audio/door_open.sfx.json"), loaded at Awake
//   "loop"        start over at the end
//   "volume"      0..1
//   "playOnAwake" start when the component is enabled
// Disabling or destroying the component stops its sound. State (playing, paused, time, clip,
// loop) is kept with or without a sound device.
#include <string>

#include "engine/audio/AudioPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class AudioSource : public Component {
public:
    static void Reflect(Reflector<AudioSource>& r);

    // A new clip stops the sound; null clears it.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return playback_.Clip(); }
    // Loads the clip of `key` through the audio service; an unknown key clears the clip.
    void SetClipKey(const std::string& key);
    const std::string& ClipKey() const { return clipKey_; }

    void SetLoop(bool loop);
    bool Loop() const { return playback_.Loop(); }
    void SetVolume(float volume);
    float Volume() const { return playback_.Volume(); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the beginning. Without a clip nothing plays.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays `clip` once over whatever the source plays, through the effect player.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    bool IsPlaying() const { return playback_.IsPlaying(); }
    bool IsPaused() const { return playback_.IsPaused(); }
    // Seconds into the clip.
    double Time() const { return playback_.Position(); }

    // The player's state, for reading (channel, state); drive the source through its own
    // operations, which keep its settings in step.
    const AudioPlayback& Playback() const { return playback_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioPlayback playback_;
    std::string clipKey_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = false;
};

}  // namespace Torvane::Engine
