/*
 * Turns JSON sound descriptions into clips and measures the samples: length, peak, pitch and
 * whether a late layer or a looped tail can be heard. Effect files add up envelope times per
 * voice, while music files derive their length from tempo and note patterns. A table of broken
 * files then checks that each is rejected with a message naming both the file and the faulty
 * field. The library tests load the clips of the source tree and show how Load and Get differ when
 * a key fails: the first throws, the second returns null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/MusicSynth.h"
#include "engine/core/FieldCodec.h"

using namespace Torvane::Engine;

namespace {

// The envelope lasts 0.01 + 0.09 + 0.2 + 0.2 = 0.5 s; sustain is a level and adds no time.
const char* kBeep = R"({ "volume": 1, "voices": [ { "wave": "square", "frequency": 440,
    "envelope": { "attack": 0.01, "decay": 0.09, "sustain": 0.5, "hold": 0.2, "release": 0.2 } } ] })";

// Returns the message of a LoadError, or an empty string if the text loaded, so callers have to
// treat empty as success. Any other exception passes through and fails the test.
std::string LoadErrorOf(const std::string& text, const std::string& key) {
    try {
        ClipLoader::FromText(text, key);
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(SynthTest, EffectLastsUntilTheLastVoiceHasReleased) {
    AudioClipPtr clip = ClipLoader::FromText(kBeep, "Audio/beep.sfx.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Key(), "Audio/beep.sfx.json");
    EXPECT_EQ(clip->SampleCount(), static_cast<size_t>(0.5 * AudioClip::kSampleRate));
    EXPECT_GT(clip->Peak(), 10000);

    // A delayed layer lengthens the sound by its delay.
    const char* layered = R"({ "voices": [
        { "wave": "sine", "frequency": 300, "envelope": { "attack": 0, "decay": 0.1, "sustain": 0, "release": 0 } },
        { "wave": "noise", "frequency": 8000, "delay": 0.25,
          "envelope": { "attack": 0, "decay": 0.05, "sustain": 0.8, "release": 0.2 } } ] })";
    AudioClipPtr two = ClipLoader::FromText(layered, "two.sfx.json");
    // The noise ends last, at 0.25 + 0.05 + 0.2 = 0.5 s, while the sine is over after 0.1 s. One
    // sample of rounding is allowed.
    EXPECT_NEAR(two->Length(), 0.5, 1.0 / AudioClip::kSampleRate);
    // The noise layer alone sounds in the last quarter second.
    int late = 0;
    // The scan starts at 0.3 s, long after the sine has ended and just as the noise begins its
    // release, so what it finds comes from the delayed layer.
    for (size_t i = two->SampleCount() * 6 / 10; i < two->SampleCount(); ++i)
        late = std::max(late, std::abs(int(two->Samples()[i])));
    EXPECT_GT(late, 1000);
}

TEST(SynthTest, SineHasItsPitch) {
    // Without attack, decay or release, the full level is held for exactly 1 s, so counting over
    // the clip gives a rate per second.
    const char* sine = R"({ "volume": 1, "voices": [ { "wave": "sine", "frequency": 441,
        "envelope": { "attack": 0, "decay": 0, "sustain": 1, "hold": 1, "release": 0 } } ] })";
    AudioClipPtr clip = ClipLoader::FromText(sine, "sine.sfx.json");
    int crossings = 0;
    const auto& s = clip->Samples();
    // Adds 1 wherever the sign changes between neighbouring samples. A sine does so twice per
    // cycle, hence 2 * 441 = 882, with a little room for the two ends.
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings, 2 * 441, 4);
}

TEST(SynthTest, MusicLengthFollowsTempoAndPatterns) {
    // A note without a slash lasts one beat and a dash is a rest, so pattern a has 1 + 0.5 + 0.5 +
    // 2 = 4 beats and b has 4. The first track plays both, the second just b, and the longer one
    // sets the length.
    const char* music = R"({ "tempo": 120, "patterns": { "a": "C4 E4/0.5 G4/0.5 -/2", "b": "A3/4" },
        "tracks": [
          { "instrument": { "wave": "triangle", "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.3 } },
            "sequence": ["a", "b"] },
          { "instrument": { "wave": "square", "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1 } },
            "sequence": ["b"], "octave": -1 } ] })";
    AudioClipPtr clip = ClipLoader::FromText(music, "Audio/t.music.json");
    // The longer track has 8 beats; at 120 beats a minute that is 4 s.
    EXPECT_EQ(clip->SampleCount(), static_cast<size_t>(4 * AudioClip::kSampleRate));
    EXPECT_GT(clip->Peak(), 3000);
    // The looped release of the last note rings into the start: the first sample is not silent
    // even though the first note starts from zero.
    int head = 0;
    for (size_t i = 0; i < 200; ++i) head = std::max(head, std::abs(int(clip->Samples()[i])));
    EXPECT_GT(head, 0);
}

TEST(SynthTest, NoteNames) {
    double hz = 0;
    ASSERT_TRUE(MusicSynth::NoteFrequency("A4", hz));
    EXPECT_DOUBLE_EQ(hz, 440.0);
    ASSERT_TRUE(MusicSynth::NoteFrequency("C#5", hz));
    // C#5 lies 4 semitones above A4, so 440 * 2^(4/12) = 554.37. Bb3 below lies 11 semitones under
    // it, which gives 233.08 and covers flats.
    EXPECT_NEAR(hz, 554.37, 0.01);
    ASSERT_TRUE(MusicSynth::NoteFrequency("Bb3", hz));
    EXPECT_NEAR(hz, 233.08, 0.01);
    // In turn: a letter outside A to G, an octave too high, no octave, a lower-case letter, a
    // double sharp and a negative octave.
    for (const char* bad : {"H4", "C9", "C", "c4", "C##4", "A-1"}) EXPECT_FALSE(MusicSynth::NoteFrequency(bad, hz)) << bad;
}

TEST(SynthTest, EveryShippedClipLoads) {
    ClipLibrary library;
    library.SetContentRoot(TORVANE_SOURCE_CONTENT);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TORVANE_SOURCE_CONTENT) + "/Audio")) {
        // Keys are relative to the content root and use forward slashes, so the folder is put back
        // in front of the bare file name.
        const std::string key = "Audio/" + entry.path().filename().string();
        SCOPED_TRACE(key);
        AudioClipPtr clip;
        EXPECT_NO_THROW(clip = library.Load(key));
        // If Load threw, clip is still null; stopping here keeps the peak checks from
        // dereferencing it.
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Peak(), 3000) << "audible";
        // 32767 is the highest 16-bit sample value, so a peak below it shows that the mix was not
        // cut off at the top.
        EXPECT_LT(clip->Peak(), 32767) << "not clipped flat";
        ++count;
    }
    // Without a minimum count, an empty folder would pass the loop with nothing checked.
    EXPECT_GE(count, 10);
    EXPECT_GT(library.Get("Audio/theme.music.json")->Length(), 8.0);
}

// One broken file per row. The name becomes part of the test name, so it must be unique and made
// of letters and digits; the ending of the key selects the effect or the music format.
struct BadCase {
    const char* name;
    const char* key;
    const char* text;
    const char* mustSay;  // the field, as the message names it
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadParameterFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadParameterFile, FailsWithFileAndField) {
    const BadCase& c = GetParam();
    const std::string message = LoadErrorOf(c.text, c.key);
    ASSERT_FALSE(message.empty()) << "loaded without error";
    EXPECT_NE(message.find(c.key), std::string::npos) << message;
    EXPECT_NE(message.find(c.mustSay), std::string::npos) << message;
}

// Both macros expand to string literals, so the compiler joins them with the raw strings around
// them. Each yields one complete JSON member without a trailing comma; the row supplies separators
// and closing brackets.
#define ENV R"("envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1 })"
#define INSTR R"("instrument": { "wave": "sine", )" ENV "}"

// Rows expect the path down to the field, with array indexes. A misspelled field also leaves the
// real one missing, and the message must still name the misspelling. The length limit is crossed
// narrowly: delay 10, attack 10, decay 10 and release 1 make 31 seconds. Zero attack, decay,
// sustain and release leave nothing to hear, which is an error of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadParameterFile,
    ::testing::Values(
        BadCase{"NotJson", "a.sfx.json", "{ voices: ", "a.sfx.json: line 1, column 3"},
        BadCase{"NotAnObject", "a.sfx.json", "[1, 2]", "expected an object"},
        BadCase{"NoVoices", "a.sfx.json", "{}", "voices: missing"},
        BadCase{"EmptyVoices", "a.sfx.json", R"({ "voices": [] })", "voices: has 0 entries"},
        BadCase{"NoWave", "a.sfx.json", R"({ "voices": [ { "frequency": 300, )" ENV " } ] }", "voices[0].wave: missing"},
        BadCase{"UnknownWave", "a.sfx.json", R"({ "voices": [ { "wave": "pulse", "frequency": 300, )" ENV " } ] }",
                "voices[0].wave: unknown wave 'pulse'"},
        BadCase{"NoFrequency", "a.sfx.json", R"({ "voices": [ { "wave": "sine", )" ENV " } ] }",
                "voices[0].frequency: missing"},
        BadCase{"NegativeFrequency", "a.sfx.json", R"({ "voices": [ { "wave": "sine", "frequency": -5, )" ENV " } ] }",
                "voices[0].frequency: out of range"},
        BadCase{"FrequencyAsText", "a.sfx.json", R"({ "voices": [ { "wave": "sine", "frequency": "440", )" ENV " } ] }",
                "voices[0].frequency: expected a number"},
        BadCase{
            "NoRelease", "a.sfx.json",
            R"({ "voices": [ { "wave": "sine", "frequency": 300, "envelope": { "attack": 0, "decay": 0.1, "sustain": 0.5 } } ] })",
            "voices[0].envelope.release: missing"},
        BadCase{
            "SustainAboveOne", "a.sfx.json",
            R"({ "voices": [ { "wave": "sine", "frequency": 300, "envelope": { "attack": 0, "decay": 0.1, "sustain": 1.5, "release": 0 } } ] })",
            "voices[0].envelope.sustain: out of range"},
        BadCase{"VolumeAboveOne", "a.sfx.json",
                R"({ "volume": 2, "voices": [ { "wave": "sine", "frequency": 300, )" ENV " } ] }", "volume: out of range"},
        BadCase{"UnknownField", "a.sfx.json", R"({ "voices": [ { "wave": "sine", "frequncy": 300, )" ENV " } ] }",
                "voices[0].frequncy: unknown field"},
        BadCase{
            "Silent", "a.sfx.json",
            R"({ "voices": [ { "wave": "sine", "frequency": 300, "envelope": { "attack": 0, "decay": 0, "sustain": 0, "release": 0 } } ] })",
            "every voice is silent"},
        BadCase{
            "TooLong", "a.sfx.json",
            R"({ "voices": [ { "wave": "sine", "frequency": 300, "delay": 10, "envelope": { "attack": 10, "decay": 10, "sustain": 0, "release": 1 } } ] })",
            "longer than 30 seconds"},
        BadCase{"NoTempo", "m.music.json",
                R"({ "patterns": { "a": "C4" }, "tracks": [ { )" INSTR R"(, "sequence": ["a"] } ] })", "tempo: missing"},
        BadCase{"ZeroTempo", "m.music.json",
                R"({ "tempo": 0, "patterns": { "a": "C4" }, "tracks": [ { )" INSTR R"(, "sequence": ["a"] } ] })",
                "tempo: out of range"},
        BadCase{"BadNote", "m.music.json",
                R"({ "tempo": 100, "patterns": { "a": "C4 H4" }, "tracks": [ { )" INSTR R"(, "sequence": ["a"] } ] })",
                "patterns.a: bad note 'H4'"},
        BadCase{"BadNoteLength", "m.music.json",
                R"({ "tempo": 100, "patterns": { "a": "C4/0" }, "tracks": [ { )" INSTR R"(, "sequence": ["a"] } ] })",
                "patterns.a: bad note length"},
        BadCase{"UnknownPattern", "m.music.json",
                R"({ "tempo": 100, "patterns": { "a": "C4" }, "tracks": [ { )" INSTR R"(, "sequence": ["a", "b"] } ] })",
                "tracks[0].sequence[1]: no pattern named 'b'"},
        BadCase{
            "InstrumentWithFrequency", "m.music.json",
            R"({ "tempo": 100, "patterns": { "a": "C4" }, "tracks": [ { "instrument": { "wave": "sine", "frequency": 3, )" ENV
            R"( }, "sequence": ["a"] } ] })",
            "tracks[0].instrument.frequency: unknown field"},
        BadCase{"NoTracks", "m.music.json", R"({ "tempo": 100, "patterns": { "a": "C4" } })", "tracks: missing"},
        BadCase{"UnknownKind", "Audio/a.json", "{}", "must end in .sfx.json or .music.json"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(SynthTest, LibraryRefusesUnsafeKeysAndLogsMissingFilesWithoutThrowing) {
    ClipLibrary library;
    library.SetContentRoot(TORVANE_SOURCE_CONTENT);
    // The first three keys point outside the content folder, by climbing or by an absolute path;
    // the last stays inside but has an ending that is not a clip format.
    for (const char* key : {"../secret.sfx.json", "/etc/passwd.sfx.json", "Audio/../../x.sfx.json", "Audio/jump.wav"})
        EXPECT_THROW(library.Load(key), LoadError) << key;
    EXPECT_EQ(library.Get("Audio/missing.sfx.json"), nullptr);
    EXPECT_EQ(library.Get("Audio/missing.sfx.json"), nullptr) << "a failure is remembered";
    // A good key still loads after the failures, so remembering one key as failed does not affect
    // others.
    EXPECT_TRUE(library.Get("Audio/jump.sfx.json"));
}
