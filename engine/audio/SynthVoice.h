#pragma once
// One voice of the synthesiser: an oscillator (sine, square, triangle, saw or noise) shaped by an
// ADSR envelope, with a pitch sweep, vibrato and a one-pole low-pass. Effects layer several
// voices; music plays one voice per track as an instrument for every note.
//
// Units: frequencies in Hz, times in seconds, sweep and vibrato depth in semitones, levels 0..1.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/ParamReader.h"

namespace Torvane::Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthEnvelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;  // level held after the decay
    double hold = 0;       // effects: time at the sustain level; notes hold for their length instead
    double release = 0.05;
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    double frequency = 440;
    double duty = 0.5;       // share of the square wave's period spent high
    double sweep = 0;        // pitch change over the voice's whole length
    double vibratoRate = 0;  // Hz
    double vibratoDepth = 0;
    double lowpass = 0;  // cut-off; 0 leaves the voice unfiltered
    double gain = 1;
    double delay = 0;  // effects: start after this long
    SynthEnvelope envelope;

    // Reads a voice at `field`. An instrument takes its pitch, start and length from the notes it
    // plays, so it may not set "frequency", "delay" or "envelope.hold".
    static SynthVoice Read(const ParamReader& reader, const Json& j, const std::string& field, bool instrument);

    // Seconds of sound for a gate (key-down time) of `gate` seconds: the gate plus the release.
    double Length(double gate) const { return gate + envelope.release; }
    // The effect gate: attack, decay and hold.
    double EffectGate() const { return envelope.attack + envelope.decay + envelope.hold; }

    // Adds one note at `frequency` held for `gate` seconds into `mix`, from sample `start`.
    // Samples past the end wrap to the beginning when `wrap` (seamless loops), else are dropped.
    // `seed` makes noise repeatable.
    void Render(double frequency, double gate, uint32_t seed, std::vector<float>& mix, size_t start, bool wrap) const;
};

// Mixed float samples (nominally -1..1) to 16-bit PCM at `volume`, clipped.
std::vector<int16_t> MixToPcm(const std::vector<float>& mix, double volume);

}  // namespace Torvane::Engine
