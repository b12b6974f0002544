#pragma once
// One clip being played: the state every player keeps (clip, loop, volume, stopped / playing /
// paused, position) and its channel on the device. The state is the truth: the position advances
// with the frame clock (AudioService::Advance), a clip that is not looped stops when its length
// is reached, and the device merely follows. So the state is the same with a real device, the
// silent dummy device or none at all, and tests can read it headless.
#include "engine/audio/AudioClip.h"

namespace Torvane::Engine {

class AudioService;

class AudioPlayback {
public:
    enum class State { Stopped, Playing, Paused };

    AudioPlayback() = default;
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // A new clip stops whatever was playing; null clears the clip.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    // Takes effect at once, also while playing.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // 0..1, clamped.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // From the beginning (also when paused or already playing). Without a clip nothing happens.
    void Play();
    // Keeps the position; only from Playing.
    void Pause();
    // Carries on from the paused position; only from Paused.
    void Resume();
    // Back to the beginning, silent.
    void Stop();

    State GetState() const { return state_; }
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    double Position() const { return position_; }

    // The device channel in use, -1 when silent or stopped.
    int Channel() const { return channel_; }

    // Keeps channel 0 (music) instead of taking a free one.
    void UseMusicChannel() { musicChannel_ = true; }

    // --- Driven by AudioService ---
    void Advance(double seconds);
    // The service is going away: forget the device, keep the state.
    void Detach();
    // The whole run's audio is held (or let go): the device channel follows, the state stays.
    void OnHoldChanged(bool held);

private:
    void Attach();
    bool Held() const;
    void StartDevice();
    void ReleaseDevice();

    AudioService* service_ = nullptr;
    AudioClipPtr clip_;
    State state_ = State::Stopped;
    double position_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    bool musicChannel_ = false;
    int channel_ = -1;
    bool deviceLooping_ = false;
};

}  // namespace Torvane::Engine
