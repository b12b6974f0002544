#pragma once
// Sound effects from a parameter file ("*.sfx.json"): several voices layered, each with its own
// delay, mixed at the file's volume. The clip lasts until the last voice's release has ended.
//
//   { "volume": 0.8,
//     "voices": [ { "wave": "square", "frequency": 330, "sweep": 12, "duty": 0.3,
//                   "vibrato": { "rate": 6, "depth": 0.2 }, "lowpass": 4000, "gain": 0.6,
//                   "delay": 0.02,
//                   "envelope": { "attack": 0.005, "decay": 0.05, "sustain": 0.5,
//                                 "hold": 0.08, "release": 0.1 } } ] }
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class EffectSynth {
public:
    static constexpr double kMaxLength = 30;  // seconds; longer sounds belong in music files
    static constexpr size_t kMaxVoices = 16;

    // Parses and renders; a LoadError names `file` and the field at fault.
    static AudioClipPtr FromText(const std::string& text, const std::string& file, const std::string& key);
    static AudioClipPtr FromJson(const Json& root, const std::string& file, const std::string& key);
};

}  // namespace Torvane::Engine
