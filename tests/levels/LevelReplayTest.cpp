// Every level the catalogue ships is played through its recorded solution, as
// `torvane --headless --level brain:@RES --replay tests/replays/brain-RES.solution.json --exit-on-result`
// does, and must be won; its naive replays (brain-RES.naive*.json: the obvious attempts that miss the
// level's trick) must not win. A shipped level without a solution fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelRun.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/harness/GameHarness.h"
#include "tests/support/ScratchDir.h"
#include "ui/ingame/GameMenu.h"

namespace {

namespace fs = std::filesystem;
using Torvane::App::LevelRun;

struct ShippedLevel {
    std::string chapter;  // "brain", "plot": the name --level and the replay files use
    int chapterId = 0;
    int number = 0;  // as the level list shows it
    std::string resName;
};

// Failure messages name the level, not the record's bytes.
void PrintTo(const ShippedLevel& l, std::ostream* os) { *os << l.chapter << ":" << l.number << " (" << l.resName << ")"; }

std::string ChapterName(int chapterId) {
    return chapterId == 0 ? "plot" : chapterId == 1 ? "brain" : std::to_string(chapterId);
}

// The chapters and levels of the shipped catalogue, read straight from its file so that the list
// of cases does not depend on the game under test.
std::vector<ShippedLevel> ShippedLevels() {
    std::vector<ShippedLevel> out;
    std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/Assets/Modules/Config/LevelConfigAsset_b.asset");
    Torvane::Engine::Json doc = Torvane::Engine::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("_list")) return out;
    for (const auto& chapter : doc["_list"]) {
        int id = chapter.value("_chapterId", -1);
        int n = 0;
        for (const auto& level : chapter["levels"]) out.push_back({ChapterName(id), id, ++n, level.value("resName", "")});
    }
    return out;
}

fs::path ReplayDir() { return fs::path(TORVANE_TEST_DIR) / "replays"; }

fs::path SolutionFile(const ShippedLevel& l) { return ReplayDir() / (l.chapter + "-" + l.resName + ".solution.json"); }

// brain-RES.naive.json, brain-RES.naive2.json, brain-RES.naive-jump.json, ... in name order.
std::vector<fs::path> NaiveFiles(const ShippedLevel& l) {
    std::vector<fs::path> out;
    const std::string prefix = l.chapter + "-" + l.resName + ".naive";
    for (const auto& entry : fs::directory_iterator(ReplayDir())) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0 && file.size() > 5 && file.substr(file.size() - 5) == ".json")
            out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Two minutes of play is far beyond any replay; it only stops a run whose replay never ends.
constexpr int kFrameBudget = 120 * 120;

class LevelReplayTest : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(LevelReplayTest, SolutionWinsAndNaiveAttemptDoesNot) {
    const ShippedLevel& level = GetParam();
    const fs::path solution = SolutionFile(level);
    ASSERT_TRUE(fs::exists(solution)) << "level " << level.chapter << ":" << level.number << " (" << level.resName
                                      << ") ships without a solution replay " << solution;
    {
        Torvane::Test::GameHarness h;
        EXPECT_EQ(h.RunReplay(level.chapterId, level.resName, solution.string(), kFrameBudget), LevelRun::kExitWon)
            << solution << " should win (1: lost, 2: the replay ended first, 3: it did not start)";
    }
    for (const fs::path& naive : NaiveFiles(level)) {
        Torvane::Test::GameHarness h;
        const int code = h.RunReplay(level.chapterId, level.resName, naive.string(), kFrameBudget);
        EXPECT_TRUE(code == LevelRun::kExitLost || code == LevelRun::kExitUnfinished)
            << naive << " must play and not win, but exited " << code;
    }
}

// --- The solution with the in-game menu opened and closed twice mid-trick ---

using Torvane::Engine::Json;

// The replay clock runs on through the menu, so every event after an open is put off by the time
// the level stands still: the menu is open half a second, then slides out before play resumes.
constexpr double kMenuOpenSeconds = 0.5;
constexpr double kPausedSeconds = kMenuOpenSeconds + Torvane::HomeUI::GameMenu::kSlideSeconds;

// A finger hold and a key press become their separate down and up, so a menu opened while they
// are held puts off only the lift.
Json SplitHolds(const Json& events) {
    Json out = Json::array();
    for (const Json& e : events) {
        const std::string action = e.value("action", "");
        const double t = e.value("t", 0.0);
        if (action == "longpress") {
            const std::string space = e.value("space", "world") == "screen" ? "screen" : "world";
            Json down = {{"t", t}, {"action", "down"}, {space, e["at"]}, {"finger", e.value("finger", 0)}};
            Json up = down;
            up["t"] = t + e.value("duration", 1.0);
            up["action"] = "up";
            out.push_back(down);
            out.push_back(up);
        } else if (action == "press" && e.contains("key")) {
            out.push_back({{"t", t}, {"key", e["key"]}, {"action", "down"}});
            out.push_back({{"t", t + e.value("duration", 0.1)}, {"key", e["key"]}, {"action", "up"}});
        } else {
            out.push_back(e);
        }
    }
    return out;
}

// When a gesture that plays over time (a tap series, a drag, a pinch) has finished.
double GestureEnd(const Json& e) {
    const std::string action = e.value("action", "");
    const double t = e.value("t", 0.0);
    if (e.contains("key") || action == "down" || action == "move" || action == "up" || action == "tilt" ||
        action == "axis" || action == "turn-over")
        return t;
    if (action == "tap") return t + (e.value("count", 1) - 1) * e.value("interval", 0.15) + e.value("duration", 0.05);
    const double duration = e.value("duration", action == "swipe" ? 0.1 : action == "drag" ? 0.3 : 0.5);
    return t + e.value("hold", 0.0) + duration + e.value("holdAfter", 0.0) + 1.0 / 120;
}

// The first moment at or after `t` that falls inside no gesture.
double FreeMoment(const Json& events, double t) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Json& e : events)
            if (e.value("t", 0.0) < t && t < GestureEnd(e)) {
                t = GestureEnd(e) + 1.0 / 120;
                moved = true;
            }
    }
    return t;
}

struct PausedReplay {
    Json doc;
    std::vector<double> opens;  // when the menu opens, on the replay's clock
};

// The menu opens once at each of `moments` (seconds of the solution's own clock, each moved on
// past any gesture it falls in) and closes half a second later; every event after an open is put
// off by the time the level stands still.
PausedReplay WithPauses(const Json& solution, std::vector<double> moments) {
    PausedReplay out{solution, {}};
    Json events = SplitHolds(solution["events"]);
    for (double& m : moments) m = FreeMoment(events, m);
    std::sort(moments.begin(), moments.end());
    for (Json& e : events) {
        const double t = e["t"].get<double>();
        e["t"] = t + static_cast<double>(std::count_if(moments.begin(), moments.end(), [t](double m) { return t >= m; })) *
                         kPausedSeconds;
    }
    for (size_t i = 0; i < moments.size(); ++i) {
        const double open = moments[i] + static_cast<double>(i) * kPausedSeconds;
        out.opens.push_back(open);
        for (double t : {open, open + kMenuOpenSeconds}) {
            events.push_back({{"t", t}, {"key", "Escape"}, {"action", "down"}});
            events.push_back({{"t", t + 0.05}, {"key", "Escape"}, {"action", "up"}});
        }
    }
    out.doc["events"] = events;
    if (solution.contains("end"))
        out.doc["end"] = solution["end"].get<double>() + static_cast<double>(moments.size()) * kPausedSeconds;
    return out;
}

// The menu opens at 40 % and 60 % of the trick (of the time the level took to win when played
// straight, or of the replay's last event when that comes first), `later` seconds after.
PausedReplay WithTwoPauses(const Json& solution, double wonAfter, double later) {
    double last = 0;
    for (const Json& e : SplitHolds(solution["events"])) last = std::max(last, e.value("t", 0.0));
    last = std::min(last, wonAfter);
    return WithPauses(solution, {0.4 * last + later, 0.6 * last + later});
}

// The frames of the bridge calls of one name (and, for reports, one event id).
std::vector<int64_t> BridgeCallFrames(const std::string& logFile, const std::string& name, const std::string& id = "") {
    std::vector<int64_t> frames;
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) {
        Json c = Json::parse(line, nullptr, false);
        if (c.is_discarded() || c.value("name", "") != name) continue;
        if (!id.empty() && !(c.contains("args") && c["args"].is_array() && !c["args"].empty() && c["args"][0] == id))
            continue;
        frames.push_back(c.value("frame", int64_t{-1}));
    }
    return frames;
}

class PausedSolutionTest : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(PausedSolutionTest, SolutionStillWinsWithTheMenuOpenedTwiceMidTrick) {
    const ShippedLevel& level = GetParam();
    std::ifstream in(SolutionFile(level));
    const Json solution = Json::parse(in, nullptr, false);
    ASSERT_FALSE(solution.is_discarded()) << SolutionFile(level) << " cannot be read";
    Torvane::Test::GameHarness::Settings s;
    s.bridgeLog = true;

    // When the straight run wins, counted from the level's start: the moment its result comes,
    // not the result page shown a little later (no menu opens over a level that has its result).
    double wonAfter = 0;
    size_t straightCloses = 0;
    {
        int64_t started = -1, won = -1;
        const auto id = Torvane::Engine::Log::AddReceiver([&](const Torvane::Engine::LogMessage& m) {
            const auto frame = static_cast<int64_t>(Torvane::Engine::Time::FrameCount());
            if (started < 0 && m.text.find("RunTrigger") != std::string::npos &&
                m.text.find("GAME_START") != std::string::npos)
                started = frame;
            if (won < 0 && m.text.find("Game play") != std::string::npos && m.text.find("success") != std::string::npos)
                won = frame;
        });
        Torvane::Test::GameHarness straight(s);
        const int code = straight.RunReplay(level.chapterId, level.resName, SolutionFile(level).string(), kFrameBudget);
        Torvane::Engine::Log::RemoveReceiver(id);
        ASSERT_EQ(code, LevelRun::kExitWon);
        // A level without an opening story logs no start: its start report stands in, a little
        // early (before the player marker has loaded), which only moves the presses a little later.
        const auto reported = BridgeCallFrames(straight.BridgeLogPath(), "kestoEvent", "progre_start");
        if (started < 0 && !reported.empty()) started = reported.front();
        ASSERT_TRUE(started >= 0 && won >= started) << "the level logged no start or no win";
        wonAfter = (won - started) / 120.0;
        straightCloses = BridgeCallFrames(straight.BridgeLogPath(), "closeBanner").size();
    }

    const PausedReplay paused = WithTwoPauses(solution, wonAfter, 0);
    Torvane::Test::ScratchDir dir;
    const std::string file = dir.Write("paused.json", paused.doc.dump(2)).string();
    Torvane::Test::GameHarness h(s);
    EXPECT_EQ(h.RunReplay(level.chapterId, level.resName, file, kFrameBudget), LevelRun::kExitWon)
        << "menu opened at " << paused.opens[0] << " s and " << paused.opens[1]
        << " s of the replay (1: lost, 2: the replay ended first, 3: it did not start)";
    // The banner gives way to the menu each time it opens: proof that both presses opened it.
    EXPECT_EQ(BridgeCallFrames(h.BridgeLogPath(), "closeBanner").size(), straightCloses + 2)
        << "the menu did not open at both presses (" << paused.opens[0] << " s, " << paused.opens[1] << " s)";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PausedSolutionTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.chapter + "_" + info.param.resName; });

std::string CaseName(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return info.param.chapter + "_" + info.param.resName;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::ValuesIn(ShippedLevels()), CaseName);

// --- The solution with the menu opened at any moment of a trick that plays out over time ---

// One run of a level's solution with the menu opened at `moments` (seconds of the solution's own
// clock). A level whose trick runs on by itself for a while (a boulder rolling, a platform
// travelling) lists a sweep of such runs: whenever the player pauses, the outcome stays the same.
struct PauseSweep {
    std::string resName;  // a Brain level
    std::vector<double> moments;
};

void PrintTo(const PauseSweep& p, std::ostream* os) {
    *os << "brain:@" << p.resName << " paused at";
    for (double m : p.moments) *os << " " << m << " s";
}

// How often the menu opened in a run: the banner gives way to it each time, between the level's
// start report and its result.
size_t MenuOpens(const std::string& bridgeLog) {
    const auto started = BridgeCallFrames(bridgeLog, "kestoEvent", "progre_start");
    auto ended = BridgeCallFrames(bridgeLog, "kestoEvent", "progre_completed");
    const auto failed = BridgeCallFrames(bridgeLog, "kestoEvent", "progre_failed");
    ended.insert(ended.end(), failed.begin(), failed.end());
    if (started.empty()) return 0;
    const int64_t from = started.front();
    const int64_t to = ended.empty() ? INT64_MAX : *std::min_element(ended.begin(), ended.end());
    const auto closes = BridgeCallFrames(bridgeLog, "closeBanner");
    return static_cast<size_t>(std::count_if(closes.begin(), closes.end(), [&](int64_t f) { return f > from && f < to; }));
}

class PauseSweepTest : public ::testing::TestWithParam<PauseSweep> {};

TEST_P(PauseSweepTest, SolutionWinsWhereverTheMenuOpens) {
    const PauseSweep& sweep = GetParam();
    const ShippedLevel level{"brain", 1, 0, sweep.resName};
    std::ifstream in(SolutionFile(level));
    const Json solution = Json::parse(in, nullptr, false);
    ASSERT_FALSE(solution.is_discarded()) << SolutionFile(level) << " cannot be read";
    const PausedReplay paused = WithPauses(solution, sweep.moments);
    Torvane::Test::ScratchDir dir;
    const std::string file = dir.Write("paused.json", paused.doc.dump(2)).string();
    Torvane::Test::GameHarness::Settings s;
    s.bridgeLog = true;
    Torvane::Test::GameHarness h(s);
    EXPECT_EQ(h.RunReplay(level.chapterId, level.resName, file, kFrameBudget), LevelRun::kExitWon)
        << "(1: lost, 2: the replay ended first, 3: it did not start)";
    EXPECT_EQ(MenuOpens(h.BridgeLogPath()), sweep.moments.size()) << "the menu did not open at every moment";
}

// Let It Roll: from the flick (0.4 s) the board tips, the boulder rolls down it and off its end
// (3.4 s), lands on the road (4.2 s), knocks the dog out (4.5 s), drops into its slot (5.5 s) and
// lies still there (6.3 s); the cat sets off at 6 s and walks over it to the exit.
const PauseSweep kPauseSweeps[] = {
    {"057", {0.45}},     {"057", {0.8}},      {"057", {1.6}},      {"057", {2.4}}, {"057", {3.4}},
    {"057", {4.2}},      {"057", {4.5}},      {"057", {5.2}},      {"057", {6.1}}, {"057", {7.2}},
    {"057", {1.0, 4.4}}, {"057", {3.6, 5.8}}, {"057", {2.0, 6.6}},
};

INSTANTIATE_TEST_SUITE_P(Shipped, PauseSweepTest, ::testing::ValuesIn(kPauseSweeps), [](const auto& info) {
    std::ostringstream name;
    name << "brain_" << info.param.resName << "_at";
    for (double m : info.param.moments) name << "_" << std::lround(m * 100);
    return name.str();
});

TEST(LevelReplayFilesTest, EveryReplayBelongsToAShippedLevel) {
    const auto levels = ShippedLevels();
    ASSERT_FALSE(levels.empty()) << "the catalogue could not be read";
    const std::regex name(R"(([a-z0-9]+)-([0-9A-Za-z_]+)\.(solution|naive[0-9A-Za-z_-]*)\.json)");
    for (const auto& entry : fs::directory_iterator(ReplayDir())) {
        const std::string file = entry.path().filename().string();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(file, m, name))
            << file << " is not CHAPTER-RES.solution.json or CHAPTER-RES.naive*.json";
        bool shipped = false;
        for (const auto& l : levels) shipped = shipped || (l.chapter == m[1].str() && l.resName == m[2].str());
        EXPECT_TRUE(shipped) << file << " replays a level the catalogue does not ship";
    }
}

}  // namespace
