#pragma once
// A sound held in memory: mono 16-bit PCM at kSampleRate, made by the synthesiser at load. Clips
// are immutable and shared (AudioClipPtr); the device makes its own mixer chunk from one when it
// is first played, so a clip can exist, and players can track it, with no device at all.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Torvane::Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;  // samples per second

    AudioClip(std::string key, std::vector<int16_t> samples);

    // The asset key the clip was loaded from ("Audio/jump.sfx.json"), or a name given in code.
    const std::string& Key() const { return key_; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    size_t SampleCount() const { return samples_.size(); }
    // Length in seconds.
    double Length() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    // Unique for the run: identifies the clip to the device's chunk cache even if memory is reused.
    uint64_t Id() const { return id_; }
    // Largest absolute sample, 0..32767.
    int Peak() const;

    // The clip as a complete RIFF/WAVE file image, which SDL_mixer converts to the device format.
    std::vector<uint8_t> ToWav() const;

private:
    static inline std::atomic<uint64_t> nextId_{1};
    std::string key_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Torvane::Engine
