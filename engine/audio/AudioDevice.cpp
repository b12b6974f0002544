/*
 * Plays clips through SDL_mixer, falling back to SDL's dummy driver when no sound device opens.
 * Open must succeed before channels can be handed out; a caller then acquires a channel, plays
 * clips on it and releases it. The used_ flags record who holds a channel, which is separate from
 * whether it is sounding. Play converts a clip to a mixer chunk on first use and caches it by clip
 * id, and PruneChunks or Close frees those chunks.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// Rounds to the nearest mixer step: 0.7 gives 89.6, plus 0.5, cut to 90 of 128. The clamp matters
// below zero, because Mix_Volume treats a negative value as a query and changes nothing.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Forces SDL's audio driver for one open; an environment variable must not override the choice.
class DriverHint {
public:
    explicit DriverHint(const char* driver) {
        if (const char* old = SDL_GetHint(SDL_HINT_AUDIODRIVER)) {
            // Copied because setting the hint may free the string SDL returned.
            saved_ = old;
            hadOld_ = true;
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    ~DriverHint() {
        // The old value goes back at override priority too, as SDL refuses to replace an override
        // with a weaker hint.
        if (hadOld_)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, saved_.c_str(), SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

private:
    std::string saved_;
    bool hadOld_ = false;
};
}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above. Otherwise a retry under another driver would only raise SDL's
        // reference count and keep the driver already running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    return true;
}

void AudioDevice::Open(bool headless) {
    if (HasMixer()) return;
    bool opened = false;
    if (headless) {
        DriverHint hint("dummy");
        opened = TryOpen();
    } else {
        opened = TryOpen();
        if (!opened) {
            Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); running silent");
            DriverHint hint("dummy");
            opened = TryOpen();
        }
    }
    if (!opened) {
        Log::Warning(std::string("audio: the mixer cannot open even on the dummy driver (") + SDL_GetError() +
                     "); running without sound");
        mode_ = Mode::Closed;
        return;
    }
    // Judged by the driver that really opened, so a dummy driver picked through the environment
    // counts as Dummy even when headless is false.
    mode_ = driver_ == "dummy" ? Mode::Dummy : Mode::Sound;
    Mix_AllocateChannels(kInitialChannels);
    Mix_ReserveChannels(1);  // channel 0 stays free for music
    used_.assign(kInitialChannels, false);
    // Marked as taken for good, so AcquireChannel never hands it out.
    used_[kMusicChannel] = true;
    Log::Info("audio: mixer open on the '" + driver_ + "' driver");
}

// Channels stop before their chunks are freed, so the mixer cannot read released memory. The cache
// is emptied because its chunks were converted to this device's format.
void AudioDevice::Close() {
    if (!HasMixer()) return;
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    used_.clear();
    driver_.clear();
    mode_ = Mode::Closed;
}

// Returns the lowest free channel, or -1 without a mixer or when all are taken. The caller holds
// it, even while silent, until ReleaseChannel.
int AudioDevice::AcquireChannel() {
    if (!HasMixer()) return -1;
    for (size_t i = 0; i < used_.size(); ++i)
        if (!used_[i]) {
            used_[i] = true;
            return static_cast<int>(i);
        }
    if (used_.size() >= static_cast<size_t>(kMaxChannels)) {
        if (!warnedFull_) Log::Warning("audio: every mixer channel is busy; further sounds stay silent");
        warnedFull_ = true;
        return -1;
    }
    const int first = static_cast<int>(used_.size());
    // Doubles the pool up to the limit: with 16 channels taken it grows to 32 and returns channel
    // 16.
    const int count = std::min(kMaxChannels, first * 2);
    Mix_AllocateChannels(count);
    used_.resize(count, false);
    used_[first] = true;
    return first;
}

void AudioDevice::ReleaseChannel(int channel) {
    if (!Valid(channel) || channel == kMusicChannel) return;
    Mix_HaltChannel(channel);
    used_[channel] = false;
}

// Includes the music channel, so an open device with nothing acquired reports 1.
int AudioDevice::ChannelsInUse() const { return static_cast<int>(std::count(used_.begin(), used_.end(), true)); }

Mix_Chunk* AudioDevice::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip->Id()); it != chunks_.end()) return it->second.chunk;
    std::vector<uint8_t> wav = clip->ToWav();
    // The loader decodes into the chunk's own buffer and, given 1, closes the stream, so wav may
    // go when this function returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Error("audio: the mixer refused clip '" + clip->Key() + "': " + Mix_GetError());
        return nullptr;
    }
    chunks_[clip->Id()] = CachedChunk{clip, chunk};
    return chunk;
}

// A null or empty clip returns early and leaves whatever the channel is playing. Volume is set
// before the start so that the first samples are already at the right level.
void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
    if (!Valid(channel) || !clip || clip->SampleCount() == 0) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("audio: cannot play '" + clip->Key() + "': " + Mix_GetError());
}

void AudioDevice::Pause(int channel) {
    if (Valid(channel)) Mix_Pause(channel);
}

void AudioDevice::Resume(int channel) {
    if (Valid(channel)) Mix_Resume(channel);
}

void AudioDevice::Halt(int channel) {
    if (Valid(channel)) Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (Valid(channel)) Mix_Volume(channel, MixVolume(volume));
}

// A paused channel still counts as busy, since Mix_Playing ignores pausing.
bool AudioDevice::ChannelBusy(int channel) const { return Valid(channel) && Mix_Playing(channel) != 0; }

bool AudioDevice::ChannelPaused(int channel) const { return Valid(channel) && Mix_Paused(channel) != 0; }

void AudioDevice::PruneChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // The cache does not keep clips alive; an expired entry means the last owner has let go.
        if (it->second.clip.expired()) {
            // A channel may still hold the chunk if its player let go of the clip mid-sound.
            for (int ch = 0; ch < static_cast<int>(used_.size()); ++ch)
                if (Mix_GetChunk(ch) == it->second.chunk && Mix_Playing(ch)) Mix_HaltChannel(ch);
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Torvane::Engine
