// What the in-game menu, the result dialog and the back key at home tell the bridge.
#include "tests/ui/hints/HintFixture.h"

#include "ui/ingame/GameMenu.h"
#include "ui/ingame/GameResultDialog.h"

using namespace Torvane;
using Torvane::Test::HintFixture;

namespace {

class ScreenReportsTest : public HintFixture {
protected:
    // The events since `from`, without their play times.
    std::vector<std::string> EventsFrom(size_t from) const {
        // A `from` at or past the end gives an empty list, which is why callers assert on the
        // result before they index it.
        auto all = Events();
        std::vector<std::string> out;
        for (size_t i = from; i < all.size(); ++i) {
            std::string e = all[i];
            // Cuts the event at the marker, so "progre_exit ...,flags,tip,time_cost,12" becomes
            // "progre_exit ...,flags,tip" and can be compared whole. An event without the marker
            // is kept as it is.
            if (auto at = e.find(",time_cost,"); at != std::string::npos) e.resize(at);
            out.push_back(e);
        }
        return out;
    }
    HomeUI::GameMenu* OpenMenu() {
        game.MainUi()->OnPauseGame();
        return WaitHomeTop<HomeUI::GameMenu>();
    }
};

TEST_F(ScreenReportsTest, MenuReplayAndExitReportWithTheHintFlag) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Taken after the menu is up, so events[0] is the first event the click itself causes.
    size_t from = Events().size();
    menu->OnClickReplay();
    game.StepSeconds(3);  // the new load, its loading page and its title
    auto events = EventsFrom(from);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "progre_replay area_id,Game,scene_id,Brain-002,pos,2,flags,normal");
    EXPECT_EQ(events[1], "progre_start area_id,Game,scene_id,Brain-002,pos,2,flags,normal");

    // Showing the hint is what turns the flag from "normal" in the replay events to "tip" in the
    // exit event below.
    game.MainUi()->OnShowGameTip();  // the hint of this attempt
    game.Step(30);
    if (auto* tip = WaitGameTop<HomeUI::GameTipPage>()) tip->Hide();
    // Gives the hint page time to fade out before the menu opens.
    game.Step(60);
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    from = Events().size();
    menu->OnClickBackGame();
    game.StepSeconds(1);
    events = EventsFrom(from);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "progre_exit area_id,Game,scene_id,Brain-002,pos,2,flags,tip");
}

TEST_F(ScreenReportsTest, AgainAfterAResultReportsTheButtonAndAsksForTheInterstitial) {
    game.MainUi()->OnGameOver(false, "spikes");
    auto* result = WaitHomeTop<HomeUI::GameResultDialog>(120);
    ASSERT_NE(result, nullptr);
    const size_t from = Events().size();
    // Counted before the click, so the check below proves one new request whatever was asked
    // earlier.
    const size_t interstitials = Calls("showInterstitial").size();
    result->OnClickRefresh();
    game.StepSeconds(1.5);
    auto events = EventsFrom(from);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "button_click area_id,Finish,scene_id,Brain-002,pos,2,button_id,again");
    auto calls = Calls("showInterstitial");
    ASSERT_EQ(calls.size(), interstitials + 1);
    // The position goes out as the string "2", not a number, and counts from one: the level has
    // index 1.
    EXPECT_EQ(calls.back()["args"], nlohmann::json({"tag_over_interstitial", "Finish", "Brain-002", "2"}));
}

// Builds its own harness instead of using the fixture, because the key has to be pressed at home,
// with no level entered.
TEST(ScreenReportsAtHomeTest, TheBackKeyAtHomeGoesToTheBridge) {
    Torvane::Test::GameHarness::Settings s;
    // Without this setting there would be no log to read the calls back from.
    s.bridgeLog = true;
    Torvane::Test::GameHarness game(s);
    ASSERT_TRUE(game.Boot());
    game.Step(30);
    game.KeyDown(Engine::KeyCode::Escape);
    game.Step();
    game.KeyUp(Engine::KeyCode::Escape);
    game.Step();
    std::ifstream in(game.BridgeLogPath());
    int backs = 0;
    // Each line of the log is a JSON object of its own. The comparison adds 1 for a match and 0
    // otherwise, and a line that does not parse throws and fails the test.
    for (std::string line; std::getline(in, line);) backs += nlohmann::json::parse(line)["name"] == "clickBack";
    EXPECT_EQ(backs, 1);
}

}  // namespace
