/*
 * Forwards each playback call to the target chosen by the latest Use. Both overloads clear the
 * other pointer, so at most one is set, and the slot owns neither. With none set, the commands do
 * nothing and IsPlaying is false.
 */
#include "audio/AudioPlayerSlot.h"

namespace Torvane::Manager {

// A null source leaves the slot unset, since the other pointer is cleared too.
void AudioPlayerSlot::Use(Engine::AudioSource* source) {
    source_ = source;
    playback_ = nullptr;
}

void AudioPlayerSlot::Use(Engine::AudioPlayback* playback) {
    source_ = nullptr;
    playback_ = playback;
}

void AudioPlayerSlot::SetClip(const Engine::AudioClipPtr& clip) {
    if (source_)
        source_->SetClip(clip);
    else if (playback_)
        playback_->SetClip(clip);
}

void AudioPlayerSlot::SetLoop(bool loop) {
    if (source_)
        source_->SetLoop(loop);
    else if (playback_)
        playback_->SetLoop(loop);
}

void AudioPlayerSlot::Play() {
    if (source_)
        source_->Play();
    else if (playback_)
        playback_->Play();
}

void AudioPlayerSlot::Pause() {
    if (source_)
        source_->Pause();
    else if (playback_)
        playback_->Pause();
}

void AudioPlayerSlot::Resume() {
    if (source_)
        source_->UnPause();
    else if (playback_)
        playback_->Resume();
}

void AudioPlayerSlot::Stop() {
    if (source_)
        source_->Stop();
    else if (playback_)
        playback_->Stop();
}

bool AudioPlayerSlot::IsPlaying() const { return State() && State()->IsPlaying(); }

// Reads a source through its own playback, so IsPlaying needs no separate case for each target.
const Engine::AudioPlayback* AudioPlayerSlot::State() const { return source_ ? &source_->Playback() : playback_; }

}  // namespace Torvane::Manager
