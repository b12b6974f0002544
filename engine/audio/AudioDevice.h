#pragma once
// The sound device behind SDL_mixer. Opening never fails the run: without a sound card the
// device falls back to SDL's "dummy" driver (silent, but the mixer runs), and if even that cannot
// open, to no device at all, where every call does nothing. Headless runs go straight to "dummy".
//
// Channels are handed out by the device itself rather than by SDL_mixer's "first free channel",
// so a player always knows which channel is its own; channel 0 is kept for music.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace Torvane::Engine {

class AudioDevice {
public:
    enum class Mode {
        Closed,  // never opened, or opening failed on every driver: silent, no mixer
        Dummy,   // SDL's dummy driver: the mixer runs, nothing is heard
        Sound,   // a real output device
    };
    static constexpr int kMusicChannel = 0;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the output; `headless` asks for the dummy driver at once. Never throws.
    void Open(bool headless);
    void Close();

    Mode GetMode() const { return mode_; }
    bool HasMixer() const { return mode_ != Mode::Closed; }
    // The SDL driver in use ("pulseaudio", "dummy"), empty when closed.
    const std::string& DriverName() const { return driver_; }

    // A free channel, or -1 when there is no mixer or no channel left.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    int ChannelsInUse() const;

    // Starts `clip` on `channel` from its beginning, at `volume` 0..1.
    void Play(int channel, const AudioClipPtr& clip, bool loop, float volume);
    void Pause(int channel);
    void Resume(int channel);
    void Halt(int channel);
    void SetVolume(int channel, float volume);
    // Whether the mixer itself is playing the channel (paused counts as playing).
    bool ChannelBusy(int channel) const;
    bool ChannelPaused(int channel) const;

    // Frees mixer chunks of clips nobody holds any more.
    void PruneChunks();

private:
    bool TryOpen();
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    bool Valid(int channel) const { return HasMixer() && channel >= 0 && channel < static_cast<int>(used_.size()); }

    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    Mode mode_ = Mode::Closed;
    std::string driver_;
    std::vector<bool> used_;
    std::unordered_map<uint64_t, CachedChunk> chunks_;
    bool warnedFull_ = false;
};

}  // namespace Torvane::Engine
