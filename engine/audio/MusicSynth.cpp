/*
 * Turns a JSON description of music into one rendered clip. FromText parses the text and hands it
 * to FromJson, which first expands the patterns into note lists, then joins them into tracks, and
 * at last mixes the tracks into a shared float buffer. Lengths stay in beats until rendering,
 * where the tempo converts them to seconds and samples. Problems found in the fields throw through
 * ParamReader before the buffer is allocated, so a bad description yields no partial clip.
 */
#include "engine/audio/MusicSynth.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/audio/ParamReader.h"
#include "engine/audio/SynthVoice.h"

namespace Torvane::Engine {

namespace {

struct Note {
    double hz = 0;  // 0: a rest
    double beats = 1;
};

// Splits on whitespace, then splits a token at its first slash into name and length. "E4/0.5"
// becomes 329.63 Hz for half a beat, while "E4" keeps the default of one beat. Fail throws, so a
// note that reaches the list has passed both checks.
std::vector<Note> ParsePattern(const ParamReader& r, const std::string& field, const std::string& text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        Note n;
        std::string name = token;
        if (auto slash = token.find('/'); slash != std::string::npos) {
            name = token.substr(0, slash);
            const std::string len = token.substr(slash + 1);
            size_t used = 0;
            try {
                n.beats = std::stod(len, &used);
            } catch (...) {
                used = 0;
            }
            // Comparing `used` with the whole length refuses trailing text such as "1x". For "C4/"
            // the length is empty and stod throws, so `used` equals the size at 0 and the separate
            // zero test is what refuses it. The negated range test also catches NaN.
            if (used != len.size() || used == 0 || !(n.beats > 0 && n.beats <= 64))
                r.Fail(field, "bad note length in '" + token + "' (a number of beats above 0, at most 64)");
        }
        if (name != "-" && !MusicSynth::NoteFrequency(name, n.hz))
            r.Fail(field, "bad note '" + token + "' (a letter A-G, # or b, an octave 0-8; '-' for a rest)");
        notes.push_back(n);
    }
    if (notes.empty()) r.Fail(field, "the pattern has no notes");
    return notes;
}

}  // namespace

bool MusicSynth::NoteFrequency(const std::string& name, double& hz) {
    // Octaves start at C, so A and B sit at the top of theirs, 9 and 11 semitones up.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3) return false;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semi = kSemitone[letter - 'A'];
    size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') {
        // May leave 0..11, which is fine: Cb4 gives -1 and lands on the same pitch as B3.
        semi += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Demands exactly one digit after the letter and accidental. The size test comes first, so
    // "C#" is refused before a character past its end is read as a digit.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') return false;
    const int octave = name[pos] - '0';
    // MIDI numbering, with 69 for A4. C4 gives 12 * 5 + 0 = 60, nine semitones below A4, so about
    // 261.63 Hz.
    const int midi = 12 * (octave + 1) + semi;
    hz = 440.0 * std::exp2((midi - 69) / 12.0);
    return true;
}

AudioClipPtr MusicSynth::FromText(const std::string& text, const std::string& file, const std::string& key) {
    return FromJson(ParamReader(file).Parse(text), file, key);
}

AudioClipPtr MusicSynth::FromJson(const Json& root, const std::string& file, const std::string& key) {
    ParamReader r(file);
    r.ExpectObject(root, "");
    r.AllowOnly(root, "", {"tempo", "volume", "loop", "patterns", "tracks"});
    const double tempo = r.Number(root, "", "tempo", 20, 400);
    const double volume = r.Number(root, "", "volume", 0, 1, 0.6);
    const bool loop = r.Bool(root, "", "loop", true);
    // The lower tempo limit of 20 keeps this division away from zero. At tempo 120 a beat lasts
    // 0.5 s.
    const double secondsPerBeat = 60.0 / tempo;

    std::map<std::string, std::vector<Note>> patterns;
    const Json& pj = r.Object(root, "", "patterns");
    for (auto it = pj.begin(); it != pj.end(); ++it) {
        const std::string field = ParamReader::Child("patterns", it.key());
        if (!it->is_string()) r.Fail(field, std::string("expected a string of notes, got ") + JsonTypeName(*it));
        patterns[it.key()] = ParsePattern(r, field, it->get<std::string>());
    }

    struct Track {
        SynthVoice voice;
        std::vector<Note> notes;
        double octaveFactor = 1;
        double legato = 0.9;
    };
    std::vector<Track> tracks;
    double beats = 0;
    const Json& tj = r.Array(root, "", "tracks", 1, kMaxTracks);
    for (size_t i = 0; i < tj.size(); ++i) {
        const std::string field = ParamReader::Index("tracks", i);
        r.ExpectObject(tj[i], field);
        r.AllowOnly(tj[i], field, {"instrument", "sequence", "octave", "legato"});
        Track t;
        t.voice = SynthVoice::Read(r, r.Object(tj[i], field, "instrument"), ParamReader::Child(field, "instrument"), true);
        // Rounded to whole octaves, so 1 doubles the frequency, -1 halves it and 0.4 changes
        // nothing.
        t.octaveFactor = std::exp2(std::round(r.Number(tj[i], field, "octave", -4, 4, 0.0)));
        t.legato = r.Number(tj[i], field, "legato", 0.05, 1, 0.9);
        const std::string sf = ParamReader::Child(field, "sequence");
        const Json& seq = r.Array(tj[i], field, "sequence", 1, 1024);
        double trackBeats = 0;
        for (size_t k = 0; k < seq.size(); ++k) {
            const std::string ef = ParamReader::Index(sf, k);
            if (!seq[k].is_string()) r.Fail(ef, std::string("expected a pattern name, got ") + JsonTypeName(seq[k]));
            auto p = patterns.find(seq[k].get<std::string>());
            if (p == patterns.end()) r.Fail(ef, "no pattern named '" + seq[k].get<std::string>() + "'");
            for (const Note& n : p->second) trackBeats += n.beats;
            t.notes.insert(t.notes.end(), p->second.begin(), p->second.end());
        }
        // The longest track sets the length of the clip; shorter ones are silent after their last
        // note and its release, not repeated.
        beats = std::max(beats, trackBeats);
        tracks.push_back(std::move(t));
    }
    const double length = beats * secondsPerBeat;
    // Checked before the buffer is made, since its size grows with the length.
    if (length > kMaxLength) r.Fail("tracks", "the music lasts longer than 300 seconds");

    std::vector<float> mix(static_cast<size_t>(std::llround(length * AudioClip::kSampleRate)), 0.0f);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Track& t = tracks[i];
        double at = 0;
        // Gives the tracks different starting seeds, and the increment below varies them from note
        // to note, so noise differs between notes yet comes out the same on every run.
        uint32_t seed = static_cast<uint32_t>(i * 100003 + 1);
        for (const Note& n : t.notes) {
            if (n.hz > 0) {
                // Computed from the running beat position rather than by adding rounded sample
                // counts, so rounding errors don't build up over a long track.
                const size_t start = static_cast<size_t>(std::llround(at * secondsPerBeat * AudioClip::kSampleRate));
                // Legato shortens the time the key is held but not the step to the next note. At
                // tempo 120 a one-beat note with legato 0.9 is held for 0.45 s of its 0.5 s, and
                // its release may overlap the next note.
                t.voice.Render(n.hz * t.octaveFactor, n.beats * secondsPerBeat * t.legato, seed++, mix, start, loop);
            }
            at += n.beats;
        }
    }
    return std::make_shared<AudioClip>(key, MixToPcm(mix, volume));
}

}  // namespace Torvane::Engine
