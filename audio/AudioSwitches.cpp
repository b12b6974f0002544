#include "audio/AudioSwitches.h"

namespace Torvane::Manager {

namespace {
// A fresh installation: effects on, music off.
constexpr bool kSoundEffectsDefault = true;
constexpr bool kMusicDefault = false;
}  // namespace

bool AudioSwitches::SoundEffectsOn() { return soundEffects_ ? soundEffects_() : kSoundEffectsDefault; }

bool AudioSwitches::MusicOn() { return music_ ? music_() : kMusicDefault; }

void AudioSwitches::SetReaders(Reader soundEffects, Reader music) {
    soundEffects_ = std::move(soundEffects);
    music_ = std::move(music);
}

}  // namespace Torvane::Manager
