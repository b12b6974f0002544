#pragma once
// Music from a parameter file ("*.music.json"): named patterns of notes, and tracks that play a
// sequence of patterns on one instrument voice. With "loop" the tails of notes that ring past the
// end are folded back onto the start, so the clip repeats without a click.
//
//   { "tempo": 112, "volume": 0.6, "loop": true,
//     "patterns": { "a": "C4/1 E4/0.5 G4/0.5 -/1 Bb3/2" },
//     "tracks": [ { "instrument": { "wave": "triangle",
//                                   "envelope": { "attack": 0.01, "decay": 0.1,
//                                                 "sustain": 0.6, "release": 0.2 } },
//                   "sequence": ["a", "a"], "octave": 0, "legato": 0.9 } ] }
//
// A note is a letter A-G, an optional # or b, and an octave 0-8 (A4 = 440 Hz); "-" is a rest.
// "/beats" gives its length in beats (1 when left out). Tempo is in beats per minute.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class MusicSynth {
public:
    static constexpr double kMaxLength = 300;  // seconds
    static constexpr size_t kMaxTracks = 8;

    // Parses and renders; a LoadError names `file` and the field at fault.
    static AudioClipPtr FromText(const std::string& text, const std::string& file, const std::string& key);
    static AudioClipPtr FromJson(const Json& root, const std::string& file, const std::string& key);

    // Frequency of a note name ("A4" -> 440 Hz); false when the name is not a note.
    static bool NoteFrequency(const std::string& name, double& hz);
};

}  // namespace Torvane::Engine
