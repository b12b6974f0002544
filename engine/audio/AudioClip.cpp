/*
 * Holds a clip's 16-bit samples, measures their loudest value and serialises them in memory as a
 * mono PCM WAV image, built from small little-endian append helpers.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>

namespace Torvane::Engine {

AudioClip::AudioClip(std::string key, std::vector<int16_t> samples)
    : key_(std::move(key)), samples_(std::move(samples)), id_(nextId_++) {}

int AudioClip::Peak() const {
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 is 32768, which int16_t cannot hold; the
    // return clamps that to 32767. No samples gives 0.
    for (int16_t s : samples_) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return std::min(peak, 32767);
}

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Reads exactly four characters, so shorter tags need padding, as in "fmt ".
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> AudioClip::ToWav() const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: the 44-byte header less its first 8, plus the samples.
    // 100 samples give 200 data bytes and 236 here.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);  // bytes per second
    Put16(out, 2);                // block align
    Put16(out, 16);               // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    // WAV is little-endian; write sample by sample so the image is right on any host.
    for (int16_t s : samples_) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace Torvane::Engine
