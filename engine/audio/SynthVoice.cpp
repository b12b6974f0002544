/*
 * Reads the settings of a voice from JSON and renders notes with them by adding samples to a
 * shared float buffer. Read validates the fields; Render then runs the oscillator sample by
 * sample, passes it through the low-pass and scales it by gain and envelope. Because Render adds
 * instead of overwriting, notes and voices can overlap in one buffer. MixToPcm comes last, when
 * the buffer holds the whole sum, and applies volume and clipping.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Torvane::Engine {

namespace {

Waveform ParseWave(const ParamReader& r, const std::string& field, const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    r.Fail(field, "unknown wave '" + name + "' (sine, square, triangle, saw or noise)");
}

// Envelope level at `t` seconds after the note began, for a key held `gate` seconds.
double EnvelopeLevel(const SynthEnvelope& e, double gate, double t) {
    auto held = [&](double u) {
        // With a zero attack or decay the strict comparison fails, so the division by zero is not
        // reached.
        if (u < e.attack) return u / e.attack;
        u -= e.attack;
        if (u < e.decay) return 1.0 - (1.0 - e.sustain) * (u / e.decay);
        return e.sustain;
    };
    if (t < gate) return held(t);
    if (e.release <= 0) return 0.0;
    double r = (t - gate) / e.release;
    // The fade starts from the level reached when the key went up, which may not be the sustain
    // level. With attack 0.1 and gate 0.05 it falls from 0.5, so a short note has no jump in
    // level.
    return r >= 1 ? 0.0 : held(gate) * (1.0 - r);
}

}  // namespace

SynthVoice SynthVoice::Read(const ParamReader& r, const Json& j, const std::string& field, bool instrument) {
    r.ExpectObject(j, field);
    if (instrument)
        r.AllowOnly(j, field, {"wave", "duty", "sweep", "vibrato", "lowpass", "gain", "envelope"});
    else
        r.AllowOnly(j, field, {"wave", "frequency", "duty", "sweep", "vibrato", "lowpass", "gain", "delay", "envelope"});
    SynthVoice v;
    v.wave = ParseWave(r, ParamReader::Child(field, "wave"), r.String(j, field, "wave"));
    if (!instrument) v.frequency = r.Number(j, field, "frequency", 20, 20000);
    v.duty = r.Number(j, field, "duty", 0.05, 0.95, 0.5);
    v.sweep = r.Number(j, field, "sweep", -48, 48, 0.0);
    v.lowpass = r.Number(j, field, "lowpass", 20, 22050, 0.0);
    v.gain = r.Number(j, field, "gain", 0, 1, 1.0);
    if (!instrument) v.delay = r.Number(j, field, "delay", 0, 10, 0.0);
    // Vibrato may be left out as a whole, but once present it needs both rate and depth, which
    // have no fallback.
    if (const Json* vib = r.OptionalObject(j, field, "vibrato")) {
        const std::string vf = ParamReader::Child(field, "vibrato");
        r.AllowOnly(*vib, vf, {"rate", "depth"});
        v.vibratoRate = r.Number(*vib, vf, "rate", 0, 50);
        v.vibratoDepth = r.Number(*vib, vf, "depth", 0, 12);
    }
    const Json& env = r.Object(j, field, "envelope");
    const std::string ef = ParamReader::Child(field, "envelope");
    if (instrument)
        r.AllowOnly(env, ef, {"attack", "decay", "sustain", "release"});
    else
        r.AllowOnly(env, ef, {"attack", "decay", "sustain", "hold", "release"});
    v.envelope.attack = r.Number(env, ef, "attack", 0, 10);
    v.envelope.decay = r.Number(env, ef, "decay", 0, 10);
    v.envelope.sustain = r.Number(env, ef, "sustain", 0, 1);
    v.envelope.hold = instrument ? 0.0 : r.Number(env, ef, "hold", 0, 10, 0.0);
    v.envelope.release = r.Number(env, ef, "release", 0, 10);
    return v;
}

void SynthVoice::Render(double freq, double gate, uint32_t seed, std::vector<float>& mix, size_t start, bool wrap) const {
    // An empty buffer has nowhere to write, and wrapping would take a remainder by zero.
    if (mix.empty()) return;
    const double sr = AudioClip::kSampleRate;
    const double length = Length(gate);
    const size_t count = static_cast<size_t>(std::llround(length * sr));
    const double twoPi = 2.0 * std::numbers::pi;
    // One-pole smoothing factor: a lower cut-off gives a smaller value and a duller sound. At 1.0
    // the filter output equals its input, which is how an unset cut-off works.
    const double lowpassAlpha = lowpass > 0 ? 1.0 - std::exp(-twoPi * lowpass / sr) : 1.0;
    const bool bends = sweep != 0 || (vibratoDepth > 0 && vibratoRate > 0);
    double phase = 0;
    double filtered = 0;
    // Unsigned arithmetic wraps by definition, so a seed gives the same noise sequence on every
    // platform.
    uint32_t rng = seed * 2654435761u + 12345u;
    auto nextNoise = [&rng] {
        rng = rng * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and maps them to -1 up to just below 1.
        return static_cast<double>(rng >> 8) / static_cast<double>(1u << 23) - 1.0;
    };
    double noise = nextNoise();
    for (size_t i = 0; i < count; ++i) {
        size_t at = start + i;
        if (at >= mix.size()) {
            if (!wrap) break;
            // A remainder rather than one subtraction, because a long release can run round a
            // short buffer more than once.
            at %= mix.size();
        }
        const double t = i / sr;
        double f = freq;
        if (bends) {
            // The sweep is linear in semitones over gate plus release. A sweep of 12 has reached 6
            // semitones halfway, a factor of about 1.414.
            double semis = sweep * (length > 0 ? t / length : 0);
            if (vibratoDepth > 0) semis += vibratoDepth * std::sin(twoPi * vibratoRate * t);
            f *= std::exp2(semis / 12.0);
        }
        double s = 0;
        switch (wave) {
            case Waveform::Sine: s = std::sin(twoPi * phase); break;
            case Waveform::Square: s = phase < duty ? 1.0 : -1.0; break;
            // Phase runs from 0 up to 1, so this rises from -1 to 1 at the middle of the period
            // and falls back.
            case Waveform::Triangle: s = 1.0 - 4.0 * std::abs(phase - 0.5); break;
            case Waveform::Saw: s = 2.0 * phase - 1.0; break;
            case Waveform::Noise: s = noise; break;
        }
        // Accumulated step by step instead of derived from `t`, so the wave stays continuous while
        // the pitch bends.
        phase += f / sr;
        if (phase >= 1.0) {
            // Dropping the whole part also handles a frequency above the sample rate, where one
            // step covers more than a period.
            phase -= std::floor(phase);
            // Noise holds a value per oscillator period, so its frequency sets its colour.
            noise = nextNoise();
        }
        filtered += lowpassAlpha * (s - filtered);
        // The envelope comes after the filter, so the low-pass doesn't smear attack and release.
        mix[at] += static_cast<float>(filtered * gain * EnvelopeLevel(envelope, gate, t));
    }
}

std::vector<int16_t> MixToPcm(const std::vector<float>& mix, double volume) {
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Overlapping notes can sum past 1; clamping keeps the result in 16-bit range, from -32767
        // to 32767.
        double v = std::clamp(mix[i] * volume, -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

}  // namespace Torvane::Engine
