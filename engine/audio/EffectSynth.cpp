/*
 * Renders an effect file in two passes. The first reads and checks the voices and finds where the
 * last one ends; the second adds each voice into one shared buffer of that length, which is then
 * turned into PCM at the file's volume.
 */
#include "engine/audio/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ParamReader.h"
#include "engine/audio/SynthVoice.h"

namespace Torvane::Engine {

AudioClipPtr EffectSynth::FromText(const std::string& text, const std::string& file, const std::string& key) {
    return FromJson(ParamReader(file).Parse(text), file, key);
}

AudioClipPtr EffectSynth::FromJson(const Json& root, const std::string& file, const std::string& key) {
    ParamReader r(file);
    r.ExpectObject(root, "");
    r.AllowOnly(root, "", {"volume", "voices"});
    const double volume = r.Number(root, "", "volume", 0, 1, 0.8);
    const Json& list = r.Array(root, "", "voices", 1, kMaxVoices);
    std::vector<SynthVoice> voices;
    double length = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        voices.push_back(SynthVoice::Read(r, list[i], ParamReader::Index("voices", i), false));
        const SynthVoice& v = voices.back();
        // The longest end counts, not the sum: voices ending at 0.3 s and at 0.1 + 0.4 s give 0.5
        // s. Render below gets the same gate, so the length measured here matches what is
        // rendered.
        length = std::max(length, v.delay + v.Length(v.EffectGate()));
    }
    if (length <= 0) r.Fail("voices", "every voice is silent: the envelopes have no length");
    // Tested before the buffer is allocated, so a long delay or envelope cannot demand a huge one.
    // The text repeats kMaxLength and must change with it.
    if (length > kMaxLength) r.Fail("voices", "the sound lasts longer than 30 seconds");

    std::vector<float> mix(static_cast<size_t>(std::llround(length * AudioClip::kSampleRate)), 0.0f);
    for (size_t i = 0; i < voices.size(); ++i) {
        const SynthVoice& v = voices[i];
        // The delay becomes an offset in samples, rounded to the nearest.
        const size_t start = static_cast<size_t>(std::llround(v.delay * AudioClip::kSampleRate));
        v.Render(v.frequency, v.EffectGate(), static_cast<uint32_t>(i + 1), mix, start, false);
    }
    return std::make_shared<AudioClip>(key, MixToPcm(mix, volume));
}

}  // namespace Torvane::Engine
