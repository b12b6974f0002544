/*
 * Keeps one player's state (stopped, playing, paused) on the service's clock and makes a device
 * channel follow it. Play attaches to the current service, sets the state, then starts the device;
 * Advance moves the position and stops or wraps it at the clip's length. Device calls are skipped
 * without a service or channel, so the state runs the same way in silence.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioService.h"

namespace Torvane::Engine {

AudioPlayback::~AudioPlayback() {
    ReleaseDevice();
    if (service_) service_->Untrack(this);
}

void AudioPlayback::Attach() {
    if (service_) return;
    service_ = AudioService::Current();
    if (service_) service_->Track(this);
}

// Drops the channel without a device call; the null service then keeps the destructor from
// reaching a service that is gone.
void AudioPlayback::Detach() {
    channel_ = -1;
    service_ = nullptr;
}

bool AudioPlayback::Held() const { return service_ && service_->Held(); }

void AudioPlayback::OnHoldChanged(bool held) {
    // A paused player is left alone, so the end of a hold does not set its channel going.
    if (state_ != State::Playing || !service_ || channel_ < 0) return;
    if (held)
        service_->Device().Pause(channel_);
    else
        service_->Device().Resume(channel_);
}

void AudioPlayback::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioPlayback::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (service_ && channel_ >= 0) service_->Device().SetVolume(channel_, volume_);
}

void AudioPlayback::Play() {
    if (!clip_) return;
    Attach();
    state_ = State::Playing;
    position_ = 0;
    StartDevice();
}

void AudioPlayback::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (service_ && channel_ >= 0) service_->Device().Pause(channel_);
}

void AudioPlayback::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // During a hold only the state changes here; OnHoldChanged resumes the channel once the hold
    // ends.
    if (service_ && channel_ >= 0 && !Held()) service_->Device().Resume(channel_);
}

void AudioPlayback::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    ReleaseDevice();
}

void AudioPlayback::Advance(double seconds) {
    if (state_ != State::Playing || !clip_) return;
    const double length = clip_->Length();
    position_ += seconds;
    if (position_ < length) return;
    if (!loop_ || length <= 0) {
        Stop();
        return;
    }
    // With a 2 s clip, a step of 0.3 from 1.9 gives 2.2 and wraps to 0.2. The length check above
    // keeps zero out of fmod.
    position_ = std::fmod(position_, length);
    // Looping was switched on after the device started the clip once: start it over.
    if (!deviceLooping_) StartDevice();
}

void AudioPlayback::StartDevice() {
    if (!service_) return;
    AudioDevice& device = service_->Device();
    // A restart reuses the channel it already has; if none can be had, the position still runs.
    if (channel_ < 0)
        channel_ = musicChannel_ ? (device.HasMixer() ? AudioDevice::kMusicChannel : -1) : device.AcquireChannel();
    if (channel_ < 0) return;
    device.Halt(channel_);
    device.Play(channel_, clip_, loop_, volume_);
    if (Held()) device.Pause(channel_);
    deviceLooping_ = loop_;
}

void AudioPlayback::ReleaseDevice() {
    if (!service_ || channel_ < 0) return;
    AudioDevice& device = service_->Device();
    if (musicChannel_)
        device.Halt(channel_);
    else
        device.ReleaseChannel(channel_);
    channel_ = -1;
}

}  // namespace Torvane::Engine
