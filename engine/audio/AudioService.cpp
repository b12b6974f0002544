/*
 * Drives the players from the engine: a stage hook calls Advance each frame, which moves the
 * tracked players' clocks and then cleans up. The list holds raw pointers, so each side signs off
 * before it goes: a player untracks itself in its destructor, and the service removes its hook and
 * detaches its players.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Torvane::Engine {

AudioService* AudioService::Install(Engine& engine, bool headless) {
    if (AudioService* existing = engine.Service<AudioService>()) return existing;
    AudioService* service = engine.SetService(std::make_unique<AudioService>(headless));
    service->engine_ = &engine;
    service->hook_ = engine.AddStageHook(Stage::PlatformEvents, [service] { service->Advance(Time::UnscaledDeltaTime()); });
    return service;
}

AudioService* AudioService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->Service<AudioService>() : nullptr;
}

AudioService::AudioService(bool headless) : headless_(headless) { device_.Open(headless); }

AudioService::~AudioService() {
    if (engine_) engine_->RemoveStageHook(hook_);
    // Players outliving the service (held by game code) keep their state without a device.
    for (AudioPlayback* p : tracked_) p->Detach();
    tracked_.clear();
    // The music and effect players are destroyed after this body, so they must be detached before
    // the device closes.
    device_.Close();
}

void AudioService::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    for (AudioPlayback* p : tracked_) p->OnHoldChanged(held);
}

void AudioService::Advance(double seconds) {
    if (held_) return;
    // Advancing never adds or frees players, so the list is stable while it runs.
    for (AudioPlayback* p : tracked_) p->Advance(seconds);
    // Dropped voices untrack themselves, which changes the list, so this waits until the loop is
    // over. It precedes PruneChunks so that clips held only by those voices can be freed in the
    // same frame.
    effects_.Prune();
    device_.PruneChunks();
}

void AudioService::Track(AudioPlayback* playback) {
    // Listed twice, a player would move 0.032 s in a frame of 0.016 s.
    if (std::find(tracked_.begin(), tracked_.end(), playback) == tracked_.end()) tracked_.push_back(playback);
}

void AudioService::Untrack(AudioPlayback* playback) {
    tracked_.erase(std::remove(tracked_.begin(), tracked_.end(), playback), tracked_.end());
}

}  // namespace Torvane::Engine
