/*
 * Puts a player under component control: the reflected settings are held in members of their own,
 * and Awake copies them into the playback, which does the actual work. The setters write both
 * sides so that the two stay in step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"

namespace Torvane::Engine {

void AudioSource::Reflect(Reflector<AudioSource>& r) {
    r.Field("clip", &AudioSource::clipKey_);
    r.Field("loop", &AudioSource::loop_);
    r.Field("volume", &AudioSource::volume_);
    r.Field("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // The key is read before the move below empties the pointer.
    clipKey_ = clip ? clip->Key() : std::string();
    playback_.SetClip(std::move(clip));
}

void AudioSource::SetClipKey(const std::string& key) {
    AudioService* service = AudioService::Current();
    AudioClipPtr clip = key.empty() || !service ? nullptr : service->Clips().Get(key);
    playback_.SetClip(clip);
    // Stored even when no clip was found, so ClipKey still tells what was asked for. Awake passes
    // clipKey_ itself as the key, so it must not change before the lookup.
    clipKey_ = key;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    playback_.SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    playback_.SetVolume(volume_);
}

void AudioSource::Play() { playback_.Play(); }
void AudioSource::Pause() { playback_.Pause(); }
void AudioSource::UnPause() { playback_.Resume(); }
void AudioSource::Stop() { playback_.Stop(); }

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    // The voice belongs to the effect player, so stopping or disabling this source does not cut
    // it. A source at 0.5 with a scale of 0.5 asks for 0.25.
    if (AudioService* service = AudioService::Current())
        service->Effects().PlayOneShot(clip, playback_.Volume() * volumeScale);
}

void AudioSource::Awake() {
    // Settings were written straight into the members by the template loader.
    SetLoop(loop_);
    SetVolume(volume_);
    // A clip set before Awake wins over the key.
    if (!clipKey_.empty() && !playback_.Clip()) SetClipKey(clipKey_);
}

void AudioSource::OnEnable() {
    // Applies at each enable, not just the first; since disabling stops the sound, it starts again
    // from the beginning.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Torvane::Engine
