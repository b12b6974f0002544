// Every level the catalogue ships is played through its recorded solution, as
// `torvane --headless --level brain:@RES --replay tests/replays/brain-RES.solution.json --exit-on-result`
// does, and must be won; its naive replays (brain-RES.naive*.json: the obvious attempts that miss the
// level's trick) must not win. A shipped level without a solution fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/LevelRun.h"
#include "engine/core/FieldCodec.h"
#include "tests/harness/GameHarness.h"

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

std::string ChapterName(int chapterId) { return chapterId == 0 ? "plot" : chapterId == 1 ? "brain" : std::to_string(chapterId); }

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
        if (file.rfind(prefix, 0) == 0 && file.size() > 5 && file.substr(file.size() - 5) == ".json") out.push_back(entry.path());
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

std::string CaseName(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return info.param.chapter + "_" + info.param.resName;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::ValuesIn(ShippedLevels()), CaseName);

TEST(LevelReplayFilesTest, EveryReplayBelongsToAShippedLevel) {
    const auto levels = ShippedLevels();
    ASSERT_FALSE(levels.empty()) << "the catalogue could not be read";
    const std::regex name(R"(([a-z0-9]+)-([0-9A-Za-z_]+)\.(solution|naive[0-9A-Za-z_-]*)\.json)");
    for (const auto& entry : fs::directory_iterator(ReplayDir())) {
        const std::string file = entry.path().filename().string();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(file, m, name)) << file << " is not CHAPTER-RES.solution.json or CHAPTER-RES.naive*.json";
        bool shipped = false;
        for (const auto& l : levels) shipped = shipped || (l.chapter == m[1].str() && l.resName == m[2].str());
        EXPECT_TRUE(shipped) << file << " replays a level the catalogue does not ship";
    }
}

}  // namespace
