/*
 * Turns the command line into an Options value by means of one table, Specs, which Parse and Usage
 * both walk, so a row added there is accepted and shown in the help alike. Each row carries a
 * function that checks its argument and writes the field. Parse stops at the first error and
 * leaves the fields set so far as they are. ParseLevel also serves LevelRun, for the level a
 * replay names.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <vector>

namespace Torvane::App {

namespace {

// One row of the table. Whether arg is null decides if Parse expects a value, and its text appears
// in the help and in the message for a missing value.
struct OptionSpec {
    const char* name;  // "--frames"
    const char* arg;   // "N", or null for a flag
    const char* help;
    // Sets the option from its argument (empty for a flag); false with `error` on a bad value.
    std::function<bool(Options&, const std::string& value, std::string& error)> apply;
};

// Takes the whole text or fails: "12" passes, while "12x", "+12", " 12", an empty text and a
// number too large for int do not. A failure can still change `out`: "12x" leaves 12 in it.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Both limits are allowed. A number out of range has already been written to `out` when this
// returns false.
bool ParseSize(const std::string& v, int& out, const char* what, std::string& error) {
    if (ParseInt(v, out) && out >= 16 && out <= 16384) return true;
    error = std::string(what) + " needs a size from 16 to 16384 pixels, not '" + v + "'";
    return false;
}

// Callers assign the option within the call, so the field is set before the test. An empty value
// can come from "--lang=".
bool NonEmpty(const std::string& value, const char* what, std::string& error) {
    if (!value.empty()) return true;
    error = std::string(what) + " must not be empty";
    return false;
}

const std::vector<OptionSpec>& Specs() {
    // A flag's function returns the value of its assignment, which is true, so one expression sets
    // the flag and reports success.
    static const std::vector<OptionSpec> specs = {
        {"--headless", nullptr, "run without a window, each frame exactly 1/120 s",
         [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
        {"--frames", "N", "run N frames, then exit",
         [](Options& o, const std::string& v, std::string& e) {
             // Negative counts are refused because the run loops take them as no limit.
             if (ParseInt(v, o.frames) && o.frames >= 0) return true;
             e = "--frames needs a whole number of frames (0 or more), not '" + v + "'";
             return false;
         }},
        {"--content", "DIR", "load assets from DIR instead of the game's content folder",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.contentDir = v, "--content", e); }},
        {"--data-dir", "DIR", "keep preferences in DIR instead of the user's data folder",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.dataDir = v, "--data-dir", e); }},
        {"--lang", "CODE", "use language CODE (en, fr, zh-CN, ...) instead of the system's",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.lang = v, "--lang", e); }},
        {"--demo", nullptr, "show the demo scene (shapes, a skeleton, UI, text in every language)",
         [](Options& o, const std::string&, std::string&) { return o.demo = true; }},
        {"--screenshot", "FILE", "save the last frame as a PNG file at exit (window or headless)",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.screenshot = v, "--screenshot", e); }},
        {"--width", "N", "window width in points, or headless picture width in pixels",
         [](Options& o, const std::string& v, std::string& e) { return ParseSize(v, o.width, "--width", e); }},
        {"--height", "N", "window height in points, or headless picture height in pixels",
         [](Options& o, const std::string& v, std::string& e) { return ParseSize(v, o.height, "--height", e); }},
        {"--fullscreen", nullptr, "open the window fullscreen (F11 toggles)",
         [](Options& o, const std::string&, std::string&) { return o.fullscreen = true; }},
        {"--level", "CHAPTER:N",
         "start level N (1 is the first) of CHAPTER (brain, plot, or a chapter id); CHAPTER:@RES names it by its folder",
         [](Options& o, const std::string& v, std::string& e) {
             if (OptionParser::ParseLevel(v, o.levelChapter, o.levelNumber, o.levelResName)) return true;
             e = "--level needs CHAPTER:N or CHAPTER:@FOLDER with CHAPTER brain, plot or an id and N from 1, not '" + v +
                 "'";
             return false;
         }},
        {"--replay", "FILE", "play the recorded input of FILE once the level runs (docs/replay-format.md)",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.replay = v, "--replay", e); }},
        {"--exit-on-result", nullptr, "exit when the level ends: 0 won, 1 lost, 2 the replay or --frames ran out first",
         [](Options& o, const std::string&, std::string&) { return o.exitOnResult = true; }},
        {"--ads", "MODE",
         "how adverts behave: reward (a video pays at once), none (never a video), message (pays by a phone-style "
         "message one frame later)",
         [](Options& o, const std::string& v, std::string& e) {
             if (v == "reward" || v == "none" || v == "message") {
                 o.ads = v;
                 return true;
             }
             e = "--ads needs reward, none or message, not '" + v + "'";
             return false;
         }},
        {"--bridge-log", "FILE", "write one JSON line per native-bridge call (name, arguments) to FILE",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.bridgeLog = v, "--bridge-log", e); }},
        {"--screen", "NAME", "open one screen in its real state: home, levels, loading, menu, result-win, ...",
         [](Options& o, const std::string& v, std::string& e) { return NonEmpty(o.screen = v, "--screen", e); }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&, std::string&) { return o.help = true; }},
    };
    return specs;
}

}  // namespace

// The outputs are written together and only once the whole text has proved valid. Case is ignored
// in the chapter alone: "Brain:3" gives chapter 1, number 3 and no folder, and "plot:@006" gives
// chapter 0, number 0 and folder "006".
bool OptionParser::ParseLevel(const std::string& text, int& chapterId, int& number, std::string& resName) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    std::string chapter = text.substr(0, colon);
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    for (auto& ch : chapter) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    int id = -1, n = 0;
    if (chapter == "brain")
        id = 1;
    else if (chapter == "plot")
        id = 0;
    else if (!ParseInt(chapter, id) || id < 0)
        return false;
    const std::string level = text.substr(colon + 1);
    if (!level.empty() && level[0] == '@') {
        // A folder name becomes part of asset keys: nothing but a plain name.
        const std::string name = level.substr(1);
        if (name.empty()) return false;
        for (char ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-') return false;
        chapterId = id;
        // 0 stands for not yet known; LevelRun::FindLevelNumber fills in the number from the
        // chapter's list.
        number = 0;
        resName = name;
        return true;
    }
    if (!ParseInt(level, n) || n < 1) return false;
    chapterId = id;
    number = n;
    // LevelRun looks the level up by folder whenever this is not empty, so a folder from an
    // earlier --level must not remain.
    resName.clear();
    return true;
}

// Options apply from left to right, so the last of a repeated option holds. "--frames 10" and
// "--frames=10" mean the same.
bool OptionParser::Parse(int argc, const char* const* argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=', so the value may contain more of them: "--content=a=b" gives
        // "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (arg == "-h") arg = "--help";
        const OptionSpec* match = nullptr;
        // The pointer stays valid after the loop because the table is static and constant.
        for (auto& s : Specs())
            if (arg == s.name) match = &s;
        if (!match) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        // inlineValue tells "--lang=" from "--lang": the first has an empty value and must not
        // take the next word as its own.
        if (match->arg && !inlineValue) {
            if (i + 1 >= argc) {
                error = std::string(match->name) + " needs " + match->arg;
                return false;
            }
            // The next word is the value even when it starts with a dash, so "--frames -5" fails
            // on the number and not as an unknown option.
            value = argv[++i];
        } else if (!match->arg && inlineValue) {
            error = std::string(match->name) + " takes no value";
            return false;
        }
        if (!match->apply(out, value, error)) return false;
    }
    return true;
}

std::string OptionParser::Usage(const std::string& program) {
    std::string line = "usage: " + program;
    std::string detail;
    for (auto& s : Specs()) {
        std::string form = std::string(s.name) + (s.arg ? std::string(" ") + s.arg : "");
        line += " [" + form + "]";
        // Help texts line up at a width of 18: "--frames N" has 10 characters and gets 8 spaces. A
        // form of 18 or more gets one space.
        detail += "  " + form + std::string(form.size() < 18 ? 18 - form.size() : 1, ' ') + s.help + "\n";
    }
    return line + "\n" + detail;
}

}  // namespace Torvane::App
