/*
 * Gives each one-shot sound a playback of its own, kept in starting order. Removing a voice
 * destroys its playback, which also releases the channel.
 */
#include "engine/audio/EffectPlayer.h"

#include <algorithm>

namespace Torvane::Engine {

void EffectPlayer::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) return;
    // Ended sounds go first, so a live one is cut only when 32 are really playing.
    Prune();
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    Voice v;
    // Kept apart from the player's volume so that SetVolume can work out the product anew: a scale
    // of 0.5 gives 0.5 at full volume and 0.2 at 0.4.
    v.scale = std::clamp(volumeScale, 0.0f, 1.0f);
    v.playback = std::make_unique<AudioPlayback>();
    v.playback->SetClip(std::move(clip));
    v.playback->SetVolume(volume_ * v.scale);
    v.playback->Play();
    voices_.push_back(std::move(v));
}

void EffectPlayer::StopAll() { voices_.clear(); }

void EffectPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (auto& v : voices_) v.playback->SetVolume(volume_ * v.scale);
}

size_t EffectPlayer::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playback->IsPlaying(); }));
}

void EffectPlayer::Prune() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playback->IsPlaying(); }),
                  voices_.end());
}

}  // namespace Torvane::Engine
