// A level played from its start to the win through the booted game, read back from the bridge's
// call log as an outside checker would.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/LevelRun.h"
#include "engine/core/Time.h"
#include "data/UIData.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/harness/GameHarness.h"

using namespace Torvane;

namespace {

TEST(ClickThroughTest, ALevelWonReportsItsEventsInOrderWithTheirParameters) {
    Torvane::Test::GameHarness::Settings s;
    s.bridgeLog = true;
    Torvane::Test::GameHarness game(s);
    const std::string replay = std::string(TORVANE_TEST_DIR) + "/replays/brain-001.solution.json";
    ASSERT_EQ(game.RunReplay(1, "001", replay, 60 * 120), App::LevelRun::kExitWon);
    const double played = Engine::Time::UnscaledTimeSinceStart();

    std::vector<nlohmann::json> calls;
    std::ifstream in(game.BridgeLogPath());
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
    // The reports that matter, in order; the other calls (banner, answers) may come between.
    std::vector<std::string> seen;
    int64_t startFrame = -1, endFrame = -1;
    for (auto& c : calls) {
        const std::string name = c["name"];
        if (name == "setCurrentLevelInfo") seen.push_back("setCurrentLevelInfo " + c["args"].dump());
        if (name == "adjust") seen.push_back("adjust");
        if (name != "kestoEvent") continue;
        std::string id = c["args"][0], payload = c["args"][1];
        if (id == "progre_start") startFrame = c["frame"];
        if (id == "progre_completed") {
            endFrame = c["frame"];
            // time_cost is the whole seconds between the two reports, on the game's clock.
            const int64_t seconds = (endFrame - startFrame) / 120;
            EXPECT_EQ(payload, "area_id,Game,scene_id,Brain-001,pos,1,flags,normal,time_cost," + std::to_string(seconds));
        }
        seen.push_back(id + (id == "progre_completed" ? "" : " " + payload));
    }
    const std::vector<std::string> expected = {
        "setCurrentLevelInfo [-1,0]",
        "progre_start area_id,Game,scene_id,Brain-001,pos,1,flags,normal,time_cost,0",
        "ad_btnshow area_id,Hint,scene_id,Brain-001,ad_type,video,flags,has_ad,pos,1,ad_id,hint",
        "progre_completed",
        "adjust",  // the first win of the chapter's first level
    };
    EXPECT_EQ(seen, expected);
    EXPECT_GT(endFrame - startFrame, 120) << "a level played for more than a second, in " << played << " s";
}

}  // namespace

namespace {

// From the home page, as a player: the hint, the skip page's two videos and the skip.
TEST(ClickThroughTest, HintAndSkipFromTheHomePageReportInOrder) {
    Torvane::Test::GameHarness::Settings s;
    s.bridgeLog = true;
    Torvane::Test::GameHarness game(s);
    const std::string replay = std::string(TORVANE_TEST_DIR) + "/flows/hint-skip.json";
    ASSERT_EQ(game.RunReplay(-1, 0, replay, 30 * 120), App::LevelRun::kExitWon);
    EXPECT_EQ(database::UIData::GetHintCount(), 0) << "1 held, 1 spent on the hint, 2 paid, 2 spent on the skip";

    std::vector<std::string> seen;
    std::ifstream in(game.BridgeLogPath());
    for (std::string line; std::getline(in, line);) {
        auto c = nlohmann::json::parse(line);
        const std::string name = c["name"];
        if (name == "kestoEvent") {
            std::string payload = c["args"][1];
            // Play times depend on the replay's pace; their form is checked elsewhere.
            if (auto at = payload.find(",time_cost,"); at != std::string::npos) payload.resize(at);
            seen.push_back(c["args"][0].get<std::string>() + " " + payload);
        } else if (name == "showVideo" || name == "adjust" || name == "setCurrentLevelInfo") {
            seen.push_back(name + " " + c["args"].dump());
        }
    }
    const auto ids = Torvane::Test::ShippedIds();
    const std::vector<std::string> expected = {
        "button_click area_id,Main,scene_id,Brain-001,pos,1,button_id,start",
        "setCurrentLevelInfo [-1,0]",
        "progre_start area_id,Game,scene_id,Brain-001,pos,1,flags,normal",
        "ad_btnshow area_id,Hint,scene_id,Brain-001,ad_type,video,flags,has_ad,pos,1,ad_id,hint",
        "button_click area_id,Game,scene_id,Brain-001,pos,1,button_id,skip",
        "ad_btnshow area_id,Hint,scene_id,Brain-001,ad_type,video,flags,has_ad,pos,1,ad_id,skip",
        R"(showVideo ["tag_skip_Tip","hint","skip","Brain-001","1"])",
        "adjust [\"" + ids._videoButtonFirst + "\"]",
        "adjust [\"" + ids._videoButtonEvery + "\"]",
        R"(showVideo ["tag_skip_Tip","hint","skip","Brain-001","1"])",
        "adjust [\"" + ids._videoButtonEvery + "\"]",
        "progre_completed area_id,Game,scene_id,Brain-001,pos,1,flags,tip/skip",
        "progre_completed area_id,Game,scene_id,Brain-001,pos,1,flags,tip",
        "adjust [\"" + ids._passBrain.at("0") + "\"]",
        // The result dialog of the win tells the bridge the new progress.
        "setCurrentLevelInfo [-1,1]",
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
