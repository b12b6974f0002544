#pragma once
// The game's audio: the looping background music, the screens' sound effects, and the sounds of
// level objects on their own sources, all under the two saved switches (music, sound effects).
// One instance lives on the start scene and registers itself as `Am` at creation; everything
// else is static so any screen or level object can reach it.
//
// Settings: "MusicPlayer" and "SoundPlayer" (references to AudioSource components; without
// them the engine's music player and a source of the manager's own are used) and "bgm" (the
// music's clip key).
#include <string>
#include <vector>

#include "audio/AudioPlayerSlot.h"
#include "audio/ISoundState.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Manager {

class AudioManager : public Engine::Component {
public:
    static void Reflect(Engine::Reflector<AudioManager>& r);

    static inline AudioManager* Am = nullptr;

    Engine::Ref<Engine::AudioSource> MusicPlayer;
    Engine::Ref<Engine::AudioSource> SoundPlayer;
    std::string bgmKey;        // setting "bgm"
    Engine::AudioClipPtr bgm;  // given in code, or loaded from bgmKey after creation
    bool canPlaySound = true;
    bool canPlayBgm = true;

    // The sound-effects switch (false without an instance).
    static bool IsPlayMusic();
    // The music switch (false without an instance).
    static bool IsPlayBgm();

    // Apply a switch; saving it is the caller's task.
    static void FixPlaySoundState(bool canPlay);
    static void FixPlayBgmState(bool canPlay);

    static void PlayMusic(const Engine::AudioClipPtr& clip);
    static void StopMusic();
    // On the screens' player.
    static void PlaySound(const Engine::AudioClipPtr& clip, bool loop);
    static void StopSound();
    // On a level object's own source; a null source plays nothing.
    static void PlaySound(Engine::AudioSource* audioSource, const Engine::AudioClipPtr& clip, bool loop);
    static void StopSound(Engine::AudioSource* audioSource);

    static void AddVideoRewardedCallback(ISoundState* callback);
    static void RemoveVideoRewardedCallback(ISoundState* callback);
    static void OnCallBackISoundState(bool state);

    // The clip of an asset key from the engine's clip library; null when it cannot be loaded.
    static Engine::AudioClipPtr LoadClip(const std::string& key);
    // Whether the music player has been started since the instance was made.
    static bool IsPlayedMusic() { return isPlayedMusic; }

    // The players in use, for reading (never null once awake).
    const Engine::AudioPlayback* MusicPlayback() const { return music_.State(); }
    const Engine::AudioPlayback* SoundPlayback() const { return sound_.State(); }

    ~AudioManager() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Release();
    static inline std::vector<ISoundState*> _soundStates;
    static inline bool isPlayedMusic = false;
    AudioPlayerSlot music_;
    AudioPlayerSlot sound_;
    Engine::AudioPlayback ownMusic_;  // used when no engine music player is installed
};

}  // namespace Torvane::Manager
