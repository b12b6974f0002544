#pragma once
// The audio of a run: the device, the clip library, the music player, the effect player, and
// every player's clock. Installed once per engine; each frame, before anything else runs, it
// advances every playing player by the frame's unscaled delta, so sounds go on through a paused
// game (time scale 0) and a sound started during a frame reads position 0 until the next one.
//
// Audio never stops a run: without a sound card, or headless, the device is silent (see
// AudioDevice) and every player keeps its state all the same.
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Engine.h"

namespace Torvane::Engine {

class AudioService : public EngineService {
public:
    // Opens the device (`headless`: the silent dummy driver) and hooks the frame. A second
    // call returns the service already installed.
    static AudioService* Install(Engine& engine, bool headless);
    // The service of the current engine, or null.
    static AudioService* Current();

    explicit AudioService(bool headless);
    ~AudioService() override;

    AudioDevice& Device() { return device_; }
    ClipLibrary& Clips() { return clips_; }
    MusicPlayer& Music() { return music_; }
    EffectPlayer& Effects() { return effects_; }
    bool Headless() const { return headless_; }

    // Moves every playing player on by `seconds` (not while held).
    void Advance(double seconds);

    // Holds every sound while the run is suspended (a minimised or unfocused window) and lets
    // them go on afterwards; the players' own states are untouched.
    void SetHeld(bool held);
    bool Held() const { return held_; }

    // --- Players sign on when they first play and off when freed ---
    void Track(AudioPlayback* playback);
    void Untrack(AudioPlayback* playback);
    size_t TrackedCount() const { return tracked_.size(); }

private:
    Engine* engine_ = nullptr;
    Engine::HookId hook_ = 0;
    bool headless_;
    bool held_ = false;
    // Order matters: the players go before the device that plays them.
    AudioDevice device_;
    ClipLibrary clips_;
    std::vector<AudioPlayback*> tracked_;
    MusicPlayer music_;
    EffectPlayer effects_;
};

}  // namespace Torvane::Engine
