// How a command-line level run ends: the exit codes of --exit-on-result for a replay that runs out,
// a frame budget that runs out, and the runs that cannot start (so none is taken for a loss).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/LevelRun.h"
#include "app/Options.h"
#include "tests/harness/GameHarness.h"
#include "tests/support/ScratchDir.h"

namespace {

using Torvane::App::LevelRun;
using Torvane::App::OptionParser;
using Torvane::App::Options;

TEST(LevelRunTest, ExitCodesWhenTheLevelDoesNotEndItself) {
    Torvane::Test::ScratchDir dir;
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file, so the text is complete before the path is handed out.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir.Path() / name) << text;
        return (dir.Path() / name).string();
    };
    // A replay that stops the cat still: nothing in it wins, and it is over after 0.2 s.
    const std::string shortReplay = write("short.json",
                                          R"({"end": 0.2, "events": [{"t": 0, "key": "Escape", "action": "up"}]})");
    // Here the level comes from the replay's own "level" field, since the rows that use it pass
    // chapter -1, the value for a run without --level.
    const std::string named = write("named.json", R"({"level": "brain:99", "events": []})");
    const std::string namedFolder = write("folder.json", R"({"level": "brain:@999", "events": []})");
    const std::string unnamed = write("unnamed.json", R"({"events": []})");
    const std::string badLevel = write("badlevel.json", R"({"level": "cats", "events": []})");
    const std::string broken = write("broken.json", R"({"events": [{"t": 1, "action": "fly"}]})");
    // The largest double is about 1.8e308, so 1e400 has no finite value and the replay must be
    // refused rather than played with an infinite end.
    const std::string hugeNumber = write("huge.json", R"({"end": 1e400, "events": []})");
    // The count is the largest 32-bit signed integer: one short event would turn into over two
    // thousand million taps, so it has to be refused before it is expanded.
    const std::string endless = write("endless.json",
                                      R"({"events": [{"t": 0, "action": "tap", "at": [0, 0], "count": 2147483647}]})");
    struct Case {
        const char* what;
        int chapter, number;
        std::string replay;
        int frames;
        int code;
    };
    // A budget of 20 * 120 is 2400 frames, ample for the 0.2 s replay, so that row ends through
    // its replay. The 30-frame row has no replay, which leaves the budget to end it. The remaining
    // rows must report that the run cannot start, and not that it was left unfinished.
    const Case cases[] = {
        {"the replay ends before the level", 1, 1, shortReplay, 20 * 120, LevelRun::kExitUnfinished},
        {"the frame budget ends before the level", 1, 1, "", 30, LevelRun::kExitUnfinished},
        {"a level the catalogue lacks", 1, 99, "", 20 * 120, LevelRun::kExitCannotStart},
        {"a replay that names a folder the catalogue lacks", -1, 0, namedFolder, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay that names a level the catalogue lacks", -1, 0, named, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay without a level and no --level", -1, 0, unnamed, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay whose level is not CHAPTER:N", -1, 0, badLevel, 20 * 120, LevelRun::kExitCannotStart},
        {"a malformed replay", 1, 1, broken, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay file that is not there", 1, 1, (dir.Path() / "none.json").string(), 20 * 120, LevelRun::kExitCannotStart},
        {"a replay holding a number no double holds", 1, 1, hugeNumber, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay that would expand without bound", 1, 1, endless, 20 * 120, LevelRun::kExitCannotStart},
        {"a replay that is a folder", 1, 1, dir.Path().string(), 20 * 120, LevelRun::kExitCannotStart},
    };
    for (const auto& c : cases) {
        // A new harness for each row keeps a level or a failure of one run from reaching the next.
        Torvane::Test::GameHarness h;
        EXPECT_EQ(h.RunReplay(c.chapter, c.number, c.replay, c.frames), c.code) << c.what;
    }
}

TEST(LevelRunTest, ALevelWhoseTemplateCannotLoadCannotStart) {
    // Every level template of a copy of the content is broken, so whichever folder level 1 is.
    Torvane::Test::ScratchDir content;
    // The damage is done to a copy, so the source content that other tests read stays whole.
    std::filesystem::copy(TORVANE_SOURCE_CONTENT, content.Path(), std::filesystem::copy_options::recursive);
    // Opening the stream truncates the file, and the new text stops before the value of "name".
    // The template therefore exists but cannot be parsed, which is a different failure from a
    // missing file.
    for (const auto& e : std::filesystem::recursive_directory_iterator(content.Path()))
        if (e.path().filename() == "game.prefab") std::ofstream(e.path()) << "{\"name\": ";
    Torvane::Test::GameHarness::Settings settings;
    settings.contentDir = content.Path().string();
    Torvane::Test::GameHarness h(settings);
    // Far fewer frames than the start's own time-out: the failed load alone must end the run.
    EXPECT_EQ(h.RunReplay(1, 1, "", 120), LevelRun::kExitCannotStart);
}

TEST(LevelRunTest, ReplayOptionAndTheLevelItNames) {
    Options o;
    std::string error;
    const char* argv[] = {"torvane", "--replay", "tests/replays/brain-002.solution.json"};
    ASSERT_TRUE(OptionParser::Parse(3, argv, o, error)) << error;
    EXPECT_EQ(o.replay, "tests/replays/brain-002.solution.json");
    // An empty path after the equals sign is an error, not a way to say that there is no replay.
    const char* empty[] = {"torvane", "--replay="};
    EXPECT_FALSE(OptionParser::Parse(2, empty, o, error));

    int chapter = -1, number = 0;
    // The name starts as "x" so that the check for "" below proves that a numbered level clears
    // it.
    std::string resName = "x";
    EXPECT_TRUE(OptionParser::ParseLevel("Brain:3", chapter, number, resName));
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(resName, "");
    // This call reuses the variables of the accepted parse above: number holds 3 from "Brain:3",
    // so a parser that stored the 0 before refusing it would be caught.
    EXPECT_FALSE(OptionParser::ParseLevel("plot:0", chapter, number, resName));
    EXPECT_EQ(number, 3) << "a refused level leaves the values alone";
}

}  // namespace
