/*
 * Plays background music and screen effects through two player slots, each under its own switch.
 * Awake registers the instance as Am, chooses the players, applies the saved switches and then
 * sets the music, at once or when its clip has loaded. The static calls reach the slots through
 * Am, so without an instance they leave both alone. isPlayedMusic records whether the music has
 * been started, which decides between Play and Resume when its switch comes on.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "data/UIData.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"

namespace Torvane::Manager {

using Engine::AudioClipPtr;
using Engine::AudioService;
using Engine::AudioSource;

void AudioManager::Reflect(Engine::Reflector<AudioManager>& r) {
    r.Field("MusicPlayer", &AudioManager::MusicPlayer);
    r.Field("SoundPlayer", &AudioManager::SoundPlayer);
    r.Field("bgm", &AudioManager::bgmKey);
}

void AudioManager::Awake() {
    // Must come before the switches and the music below: FixPlayBgmState and PlayMusic return at
    // once while Am is null.
    Am = this;
    isPlayedMusic = false;
    if (AudioSource* source = MusicPlayer.Get())
        music_.Use(source);
    else if (AudioService* service = AudioService::Current())
        music_.Use(&service->Music().Playback());
    else
        music_.Use(&ownMusic_);
    AudioSource* screen = SoundPlayer.Get();
    if (!screen) screen = GetNode()->AddComponent<AudioSource>();
    sound_.Use(screen);

    FixPlayBgmState(database::UIData::IsBgmState());
    FixPlaySoundState(database::UIData::IsMusicState());
    // A clip given in code wins over the key. With neither, PlayMusic gets a null clip, which
    // clears the slot.
    if (bgm || bgmKey.empty()) {
        PlayMusic(bgm);
        return;
    }
    // The music takes a while to synthesise: it is read on the asset worker and starts when
    // ready, as if the scene had given it at creation.
    AudioService* service = AudioService::Current();
    if (!service) return;
    Engine::Ref<AudioManager> self(this);
    service->Clips().LoadAsync(
        bgmKey,
        [self](AudioClipPtr clip) {
            // By the time the clip arrives this instance may be gone, another may have become Am,
            // or code may have given a clip; in each case the loaded one is dropped.
            if (!self || Am != self.Get() || self->bgm) return;
            self->bgm = clip;
            PlayMusic(clip);
        },
        [](const Engine::LoadError& e) {
            Engine::Log::Error("the background music failed to load: " + std::string(e.what()));
        });
}

void AudioManager::OnDestroy() { Release(); }

// A scene freed at the end of a run runs no hooks: the instance must not outlive itself as `Am`.
AudioManager::~AudioManager() {
    // After Release this no longer matches, and a newer instance that has taken over Am keeps its
    // registration.
    if (Am == this) {
        Am = nullptr;
        isPlayedMusic = false;
    }
}

void AudioManager::Release() {
    if (Am != this) return;
    // The engine's music player outlives the scene; the music is this instance's to end.
    music_.Stop();
    Am = nullptr;
    isPlayedMusic = false;
}

bool AudioManager::IsPlayMusic() { return Am && Am->canPlaySound; }

bool AudioManager::IsPlayBgm() { return Am && Am->canPlayBgm; }

void AudioManager::FixPlaySoundState(bool canPlay) {
    if (Am) Am->canPlaySound = canPlay;
    // Listeners are told even when there is no instance to hold the switch.
    OnCallBackISoundState(canPlay);
    if (!canPlay) StopSound();
}

// Off pauses the music; on starts it the first time and resumes it afterwards. Switching on, off
// and on again from a fresh start gives Play, Pause, Resume.
void AudioManager::FixPlayBgmState(bool canPlay) {
    if (!Am) return;
    Am->canPlayBgm = canPlay;
    if (!canPlay) {
        StopMusic();
    } else if (isPlayedMusic) {
        Am->music_.Resume();
    } else {
        isPlayedMusic = true;
        Am->music_.Play();
    }
}

void AudioManager::StopMusic() {
    if (Am && Am->music_.IsPlaying()) Am->music_.Pause();
}

void AudioManager::StopSound() {
    if (Am && Am->sound_.IsPlaying()) Am->sound_.Pause();
}

void AudioManager::PlayMusic(const AudioClipPtr& clip) {
    if (!Am) return;
    StopMusic();
    AudioPlayerSlot& music = Am->music_;
    // The clip and loop flag are set even while the music is switched off; only the start depends
    // on the switch.
    music.SetClip(clip);
    music.SetLoop(true);
    if (Am->canPlayBgm) {
        isPlayedMusic = true;
        music.Play();
    }
}

// Screen effects share one slot, so a new sound replaces the clip of the one before.
void AudioManager::PlaySound(const AudioClipPtr& clip, bool loop) {
    if (!Am) return;
    AudioPlayerSlot& screen = Am->sound_;
    screen.SetClip(clip);
    screen.SetLoop(loop);
    if (Am->canPlaySound) screen.Play();
}

void AudioManager::PlaySound(AudioSource* audioSource, const AudioClipPtr& clip, bool loop) {
    if (!audioSource) return;
    audioSource->SetClip(clip);
    audioSource->SetLoop(loop);
    if (Am && Am->canPlaySound) audioSource->Play();
}

// Takes the clip off the source, unlike the overload for the screens' player, which pauses and
// keeps it.
void AudioManager::StopSound(AudioSource* audioSource) {
    if (audioSource) audioSource->SetClip(nullptr);
}

void AudioManager::AddVideoRewardedCallback(ISoundState* callback) {
    // Skipping duplicates means a listener hears each change once, however often it was added.
    if (callback && std::find(_soundStates.begin(), _soundStates.end(), callback) == _soundStates.end())
        _soundStates.push_back(callback);
}

void AudioManager::RemoveVideoRewardedCallback(ISoundState* callback) {
    _soundStates.erase(std::remove(_soundStates.begin(), _soundStates.end(), callback), _soundStates.end());
}

void AudioManager::OnCallBackISoundState(bool state) {
    // A copy: the contract forbids listeners changing the list, but a slip must not crash.
    const std::vector<ISoundState*> listeners = _soundStates;
    for (ISoundState* l : listeners) l->OnSoundStateChange(state);
}

AudioClipPtr AudioManager::LoadClip(const std::string& key) {
    AudioService* service = AudioService::Current();
    return service ? service->Clips().Get(key) : nullptr;
}

}  // namespace Torvane::Manager
