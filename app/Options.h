#pragma once
// The command line of the torvane binary. Each option is one row of the table in Options.cpp
// (name, argument, help, how it sets the fields below): to add an option, add a field and a row.
#include <string>

namespace Torvane::App {

struct Options {
    bool headless = false;   // no window: frames of exactly 1/120 s, as fast as they run
    int frames = -1;         // frames to run before exiting; -1: until the game quits
    std::string contentDir;  // content root; empty: the default (see ContentRoot.h)
    std::string dataDir;     // where preferences live; empty: SDL's per-user folder
    std::string lang;        // language code that overrides the system's
    bool demo = false;       // open the render and UI demo scene instead of the start scene
    std::string screenshot;  // save the last frame drawn as a PNG here at exit
    int width = 0;           // window size in points, or headless target in pixels; 0: default
    int height = 0;
    bool fullscreen = false;
    int levelChapter = -1;       // --level: chapter id (plot 0, brain 1); -1: start at home
    int levelNumber = 0;         // --level: the level as the player counts it (1 is the first)
    std::string levelResName;    // --level CHAPTER:@RES: the level by its folder name instead
    std::string replay;          // --replay: recorded input to play once the level runs
    bool exitOnResult = false;   // exit when the level ends (exit codes in Boot.h)
    std::string ads = "reward";  // --ads: how the desktop's adverts behave (reward, none, message)
    std::string bridgeLog;       // --bridge-log: one JSON line per native-bridge call written here
    std::string screen;          // --screen: open this one screen in its real state (ScreenCatalog)
    bool help = false;
};

class OptionParser {
public:
    // Fills `out` from the arguments. False on a bad command line, with `error` saying why.
    static bool Parse(int argc, const char* const* argv, Options& out, std::string& error);
    // "brain:3", "Plot:1", "1:12" -> chapter id and the level as the player counts it (from 1),
    // `resName` emptied; "brain:@006" -> chapter id, `number` 0 and the level's folder name in
    // `resName` (letters, digits, '_' and '-' only). False, leaving all three untouched, for
    // anything else.
    static bool ParseLevel(const std::string& text, int& chapterId, int& number, std::string& resName);
    // "usage: torvane [--headless] ..." and one line per option.
    static std::string Usage(const std::string& program);
};

}  // namespace Torvane::App
