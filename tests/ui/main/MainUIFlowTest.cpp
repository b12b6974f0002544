// The road of a level through the screens, played as a player plays it: from the home page and the
// level list into a level, through its end, the result dialog, the in-game menu and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "game/play/GameStaticManager.h"
#include "game/play/TriggerBean.h"
#include "game/play/TriggerEvent.h"
#include "lang/LangTextManager.h"
#include "tests/harness/GameHarness.h"
#include "ui/home/ChapterItem.h"
#include "ui/home/HomeItem.h"
#include "ui/home/HomeList.h"
#include "ui/home/HomePage.h"
#include "ui/ingame/GameMenu.h"
#include "ui/ingame/GamePlot.h"
#include "ui/ingame/GameResultDialog.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

using namespace Torvane;
using Engine::KeyCode;
using Engine::Node;
using HomeUI::UIManager;
using Test::GameHarness;

namespace {

// The chapter id that the tests in this file play; its first level has a recorded solution.
constexpr int kBrain = 1;

Node* Dialog(const char* name) {
    // Searches the home layer before the game layer and skips a layer that is null. A node already
    // being destroyed can still be found by name, so it is counted as closed. Null therefore means
    // that no such dialog is open, which many checks rely on.
    for (Node* layer : {UIManager::GetHomeTopLayer(), UIManager::GetGameTopLayer()})
        if (Node* n = layer ? layer->Find(name) : nullptr; n && !n->IsDestroying()) return n;
    return nullptr;
}

void Press(Node* root, const char* path) {
    // A null root ends in the same failure as a wrong path, so the result of Dialog or OpenMenu
    // can be passed straight in.
    Node* n = root ? root->Find(path) : nullptr;
    ASSERT_NE(n, nullptr) << path;
    auto* b = n->GetComponent<Engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    // Runs the click handler directly. No finger is involved, so what lies over the button or
    // where it stands on the screen plays no part.
    b->onClick.Invoke();
}

void Key(GameHarness& h, KeyCode k) {
    h.KeyDown(k);
    h.Step();
    h.KeyUp(k);
    h.Step();
}

// Steps until `ready`, at most `seconds`.
template <class F>
bool StepUntil(GameHarness& h, double seconds, F ready) {
    // At 120 steps to a second, 3 seconds are 360 steps at most. The check after the loop catches
    // a state that the last step brought about.
    for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
        if (ready()) return true;
        h.Step();
    }
    return ready();
}

// The level comes first, so the game is not asked about playing when there is none. A level under
// the loading page doesn't count as running yet.
bool Running(GameHarness& h) { return h.Level() && h.Game()->IsPlaying() && !h.MainUi()->IsLoading(); }

std::string LabelText(Node* root, const char* path) {
    Node* n = root ? root->Find(path) : nullptr;
    auto* l = n ? n->GetComponent<Engine::Label>() : nullptr;
    return l ? l->text : "<none>";
}

// The first level's recorded solution, shifted to start once the level runs in a replay that
// begins at the home page: home -> level list -> level 1 -> its solution -> Next -> level 2.
std::filesystem::path WriteHomeToNextReplay(const std::filesystem::path& dir) {
    // Needs a booted game, because the catalogue supplies the resource name from which the
    // solution's file name is built.
    const auto& levels = Config::BuildConfig::GetChapterBean(kBrain)->levels;
    std::ifstream in(std::string(TORVANE_TEST_DIR) + "/replays/brain-" + levels.at(0).resName + ".solution.json");
    Engine::Json solution = Engine::Json::parse(in);
    // Node names count levels from one: Level1 is index 0 of the chapter.
    const std::string list = "UI/Home/HomeList/Pager/Content/Chapter1/Scroll/Content/Grid/";
    Engine::Json events = Engine::Json::array({
        {{"t", 0.0}, {"action", "wait"}, {"node", "UI/Home/HomePage/Levels"}},
        {{"t", 0.3}, {"action", "press"}, {"node", "UI/Home/HomePage/Levels"}},
        {{"t", 0.4}, {"action", "wait"}, {"node", list + "Level1"}},
        {{"t", 0.8}, {"action", "press"}, {"node", list + "Level1"}},
        // The loading page comes and goes; the level runs once it has gone.
        {{"t", 0.9}, {"action", "wait"}, {"node", "UI/Load/LoadingPage"}},
        {{"t", 1.0}, {"action", "wait"}, {"node", "UI/ControlUI/Panel/Top/Pause"}},
    });
    // The recorded times begin at zero and are moved by this much: an event at 1.5 is sent at 3.9.
    // `last` follows the latest shifted time, in case the solution gives no end.
    const double start = 2.4;
    double last = start;
    for (Engine::Json e : solution["events"]) {
        e["t"] = e["t"].get<double>() + start;
        last = std::max(last, e["t"].get<double>());
        events.push_back(e);
    }
    // Without an "end" in the solution this comes to `last` itself: a final event at 10 is shifted
    // to 12.4, and 2.4 plus 10 is 12.4 again.
    const double over = start + solution.value("end", last - start);
    events.push_back(
        {{"t", over}, {"action", "wait"}, {"node", "UI/HomeTop/GameResultDialog/Success/Card/Next"}, {"timeout", 15}});
    events.push_back({{"t", over + 0.5}, {"action", "press"}, {"node", "UI/HomeTop/GameResultDialog/Success/Card/Next"}});
    events.push_back({{"t", over + 0.6}, {"action", "wait"}, {"node", "UI/Load/LoadingPage"}});
    // Next is pressed at `over` + 0.5, so 3.5 s remain for the loading page and for level 2 to log
    // its start.
    Engine::Json doc = {{"version", 1}, {"start", "boot"}, {"events", events}, {"end", over + 4}};
    auto file = dir / "home-win-next.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file) << doc.dump(1);
    return file;
}

TEST(MainUIFlowTest, HomeListLevelWinNextThenARestartShowsTheProgress) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());  // for the catalogue the replay is composed from
    auto file = WriteHomeToNextReplay(h.DataDir().Path());
    EXPECT_EQ(h.RunReplay(-1, 0, file.string(), 40 * 120), 0) << "the first level is won";
    // In order: level 1 starts, is won, Next starts level 2.
    std::vector<std::string> road;
    // Cuts off what precedes the mark, so that rfind at position 0 can serve as a "starts with"
    // test below. Messages without a mark are left out.
    for (const auto& m : h.LogMessages())
        for (const char* mark : {"GAME_START", "GameOver"})
            if (m.text.find(mark) != std::string::npos) road.push_back(m.text.substr(m.text.find(mark)));
    // The lambda is run only when the assertion fails, and then prints the whole log to show where
    // the road broke off.
    ASSERT_EQ(road.size(), 3u) << [&] {
        std::string all;
        for (const auto& m : h.LogMessages()) all += m.text + "\n";
        return all;
    }();
    EXPECT_EQ(road[0].rfind("GAME_START", 0), 0u) << road[0];
    EXPECT_NE(road[1].find("won , Brain-" + Config::BuildConfig::GetChapterBean(kBrain)->levels.at(0).resName),
              std::string::npos)
        << road[1];
    EXPECT_EQ(road[2].rfind("GAME_START", 0), 0u) << road[2];
    // Counts from zero, so 1 is the second level, the one that Next started.
    EXPECT_EQ(h.MainUi()->CurrentLevel(), 1);

    // After the restart the list has to be built from what was saved, so the checks below cover
    // saving as well as drawing.
    ASSERT_TRUE(h.Restart());
    h.MainUi()->OnClickShowLevels();
    h.Step(2);
    auto* page = h.MainUi()->_homeList->GetChapterItem(kBrain);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Item(0)->Picture().find("Passed"), std::string::npos) << page->Item(0)->Picture();
    EXPECT_NE(page->Item(1)->Picture().find("Current"), std::string::npos) << page->Item(1)->Picture();
    EXPECT_TRUE(page->Item(1)->IsFocused()) << "the last level started is the focused one";
}

class LevelFlow : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. StartLevel counts from one: its
    // level 1 is the one that CurrentLevel reports as 0.
    void SetUp() override {
        ASSERT_TRUE(h.Boot());
        ASSERT_TRUE(h.StartLevel(kBrain, 1));
        ASSERT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
    }
    // The menu fully in, the level paused under it.
    Node* OpenMenu() {
        Key(h, KeyCode::Escape);
        h.StepSeconds(0.5);
        return Dialog("GameMenu");
    }
    GameHarness h;
};

TEST_F(LevelFlow, ALossShowsItsCauseAndTryAgainStartsTheLevelAfresh) {
    // The first result stands: the pass that follows must not turn the loss into a win. "Guard" is
    // also the cause that selects the text checked below.
    h.Level()->OnGameFail("Guard");
    h.Level()->OnGamePass();  // entering the exit while dying changes nothing
    ASSERT_TRUE(h.RunUntilResult(2));
    EXPECT_FALSE(h.Result()->success);
    h.StepSeconds(0.5);
    Node* result = Dialog("GameResultDialog");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(LabelText(result, "Fail/Card/Content"), Res::LangTextManager::GetText("Finish_des_lose5"));
    EXPECT_FALSE(result->Find("Success")->ActiveSelf());
    Key(h, KeyCode::Escape);  // the result dialog takes no back key, and nothing opens over it
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
    EXPECT_NE(Dialog("GameResultDialog"), nullptr);
    Press(result, "Fail/Card/Again");
    ASSERT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
    // The level now running has no result of its own, which shows that it was built anew and not
    // resumed.
    EXPECT_FALSE(h.Level()->HasResult());
    EXPECT_FALSE(Manager::GameStaticManager::isReplay) << "try again is not a replay from the menu";
    EXPECT_EQ(Dialog("GameResultDialog"), nullptr);
}

TEST_F(LevelFlow, OneResultPerLevelAndAFinishedLevelStaysFinished) {
    // The reverse of the loss test: a pass followed by a failure stays a win, and resuming must
    // not bring the level back to life.
    h.Level()->OnGamePass();
    h.Level()->OnGameFail("spikes");
    h.Game()->OnRecoverGame();
    EXPECT_FALSE(h.Game()->IsPlaying()) << "a finished level cannot be resumed";
    ASSERT_TRUE(h.RunUntilResult(2));
    EXPECT_TRUE(h.Result()->success);
    h.MainUi()->OnGameOver(false, "spikes");  // a late second report
    h.StepSeconds(1);
    // The late report must not open a second dialog beside the first, and the title still has to
    // be that of a win.
    EXPECT_EQ(UIManager::GetHomeTopLayer()->ChildCount(), 1u);
    EXPECT_EQ(LabelText(Dialog("GameResultDialog"), "Success/Win/Title"), Res::LangTextManager::GetText("Finish_title_win"));
}

TEST_F(LevelFlow, PauseThenResumeWaitsForTheSlideOut) {
    Node* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(h.Game()->IsPlaying());
    EXPECT_EQ(LabelText(menu, "Content/Title"), HomeUI::GameMenu::TitleText(kBrain, 0));
    Key(h, KeyCode::Escape);  // closes the menu: the level resumes only once it has slid out
    // Brackets the slide-out: after 0.2 s the level is still paused, after 0.5 s in all it plays.
    // Resuming straight on the key press would fail the first check.
    h.StepSeconds(0.2);
    EXPECT_FALSE(h.Game()->IsPlaying());
    h.StepSeconds(0.3);
    EXPECT_TRUE(h.Game()->IsPlaying());
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
}

TEST_F(LevelFlow, PauseThenReplayIsTheOneReplayAndExitGoesHome) {
    Press(OpenMenu(), "Content/Buttons/Replay");
    // Half a second is past the menu's slide-out but within the second for which the loading page
    // stands, so a level playing now could only be the old one.
    h.StepSeconds(0.5);
    EXPECT_FALSE(h.Game()->IsPlaying()) << "replay never resumes the old level";
    ASSERT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
    EXPECT_TRUE(Manager::GameStaticManager::isReplay);

    Press(OpenMenu(), "Content/Buttons/Exit");
    h.StepSeconds(0.5);
    EXPECT_FALSE(h.Game()->IsControlActive());
    EXPECT_TRUE(h.MainUi()->_homeUI->ActiveSelf());
    // The flag is static and outlasts the level, so going home has to clear it, or the next level
    // started would still pass for a replay.
    EXPECT_FALSE(Manager::GameStaticManager::isReplay);
    EXPECT_EQ(UIManager::GetGameTopLayer()->ChildCount(), 0u) << "no title bubble over the home page";
}

TEST_F(LevelFlow, TheBackKeyGoesWhereTheScreenSays) {
    // Settings over the menu: the first press closes the settings only, the second the menu.
    Node* menu = OpenMenu();
    Press(menu, "Content/Buttons/Setting");
    h.StepSeconds(0.5);
    ASSERT_NE(Dialog("SettingPage"), nullptr);
    Key(h, KeyCode::Escape);
    h.StepSeconds(0.5);
    EXPECT_EQ(Dialog("SettingPage"), nullptr);
    EXPECT_NE(Dialog("GameMenu"), nullptr);
    // The gamepad's B button has to act as a back key just as Escape does.
    Key(h, KeyCode::GamepadB);
    h.StepSeconds(0.5);
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
    EXPECT_TRUE(h.Game()->IsPlaying());

    // During a story the key is ignored; the story's own dialog takes none either.
    Bean::TriggerEvent talk;
    talk._eventType = Bean::EventType::Talk;
    talk._contentId = "hello";
    talk._delay = 5;
    Bean::TriggerBean story;
    story._events = {talk};
    h.Game()->RunTriggerEvent(story, {});
    // The story is not on screen the moment it is handed over; these steps let it open before the
    // flag and the dialog are checked.
    h.Step(3);
    ASSERT_TRUE(h.Game()->IsPlotting());
    Key(h, KeyCode::Escape);
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
    EXPECT_NE(Dialog("GamePlot"), nullptr);
    // Takes the story off at once. Its delay of 5 s would otherwise hold up the rest of the test.
    UIManager::ClearGameTopLayer();
    h.Step();

    // In the 0.8 s between the end and the result, no menu opens over the finished level.
    h.Level()->OnGameFail("spikes");
    // Ten steps are about 0.08 s, well inside the 0.8 s wait.
    h.Step(10);
    Key(h, KeyCode::Escape);
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
    ASSERT_TRUE(h.RunUntilResult(2));

    // From the result dialog home: the level list goes back to the home page.
    h.StepSeconds(0.5);
    Press(Dialog("GameResultDialog"), "Fail/Card/Back");
    h.Step(2);
    h.MainUi()->OnClickShowLevels();
    h.Step(2);
    Key(h, KeyCode::Escape);
    EXPECT_FALSE(h.MainUi()->_homeList->GetNode()->ActiveSelf());
    EXPECT_TRUE(h.MainUi()->_homePage.Get()->GetNode()->ActiveSelf());
}

TEST_F(LevelFlow, WhileLoadingNeitherTheListNorTheBackKeyChangeAnything) {
    h.MainUi()->OnClickRefresh();
    h.Step();
    ASSERT_TRUE(h.MainUi()->IsLoading());
    // The request has to be refused before it stores anything: both the running level and the
    // saved play level, from which the list takes its focus, stay at 0.
    h.MainUi()->LoadGameLevel(kBrain, 3);  // a second tap in the list
    EXPECT_EQ(h.MainUi()->CurrentLevel(), 0);
    EXPECT_EQ(database::UIData::GetChapterPlayLevel(kBrain), 0);
    Key(h, KeyCode::Escape);
    EXPECT_EQ(Dialog("GameMenu"), nullptr);
    ASSERT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
    EXPECT_EQ(h.MainUi()->CurrentLevel(), 0);
}

TEST_F(LevelFlow, ALoadingPageThatCannotOpenDoesNotStopLevelsFromStarting) {
    h.MainUi()->_loadLayer.Reset();  // nowhere to open it
    h.MainUi()->OnClickRefresh();
    ASSERT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
    // The loading state has to end even though no page was there to close. If it stayed set, later
    // requests would be refused as in the test above.
    EXPECT_FALSE(h.MainUi()->IsLoading());
    h.MainUi()->OnClickRefresh();  // and the next start works as well
    h.Step(3);
    EXPECT_TRUE(StepUntil(h, 3, [&] { return Running(h); }));
}

TEST_F(LevelFlow, TheLoadingPageStaysASecondOnTheEngineClock) {
    // The hold is what is missing to a full second: 1 - 0.3 leaves 0.7. Loading that took longer
    // gives 0, not a negative time.
    EXPECT_FLOAT_EQ(HomeUI::MainUI::LoadingHold(0.3), 0.7f);
    EXPECT_FLOAT_EQ(HomeUI::MainUI::LoadingHold(1.5), 0.0f);
    h.MainUi()->OnClickRefresh();
    int shown = 0;
    // Counts the frames in which the page stands, leaving out one already being destroyed, and
    // stops once the level runs. One second is 120 frames; the upper limit allows ten more, about
    // 0.08 s, for the loading itself.
    for (int f = 0; f < 3 * 120; ++f) {
        h.Step();
        Node* page = h.MainUi()->_loadLayer->Find("LoadingPage");
        if (page && !page->IsDestroying()) ++shown;
        if (Running(h)) break;
    }
    EXPECT_GE(shown, 120) << "frames the page stood";
    EXPECT_LE(shown, 130);
}

TEST_F(LevelFlow, AStoryCountsDownAndClosesOnlyAfterItsDelay) {
    Bean::TriggerEvent intro;
    intro._eventType = Bean::EventType::Introduce;
    intro._contentId = "look";
    // The half second matters for the expected texts: the countdown starts at (3), still passes
    // through (0), and drops the number once the delay is over.
    intro._delay = 3.5f;
    bool closed = false;
    h.MainUi()->OnShowGamePlot(intro, nullptr, [&] { closed = true; });
    h.Step(2);
    Node* plot = Dialog("GamePlot");
    ASSERT_NE(plot, nullptr);
    auto* dialog = plot->GetComponent<HomeUI::GamePlot>();
    const std::string close = Res::LangTextManager::GetText("Main_btn_close");
    EXPECT_EQ(LabelText(plot, "Center/content"), "look") << "without level texts the id shows";
    std::vector<std::string> seen;
    // Four seconds outlast the 3.5 s delay. A text is stored only when it differs from the one
    // before, so 480 frames shrink to the five texts expected.
    for (int f = 0; f < 4 * 120; ++f) {
        std::string t = dialog->CountdownText();
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        // One second in, with about 2.5 s of the delay left. The click must not close the dialog,
        // nor be remembered and carried out later.
        if (f == 120) dialog->OnClickOut();  // too early: nothing
        h.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{close + "(3)", close + "(2)", close + "(1)", close + "(0)", close}));
    EXPECT_FALSE(closed);
    // The same click now counts. The callback is checked after half a second, because the dialog
    // first has to close.
    dialog->OnClickOut();
    h.StepSeconds(0.5);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Dialog("GamePlot"), nullptr);
}

TEST_F(LevelFlow, ADroppedStoryNeverLeavesThePlotFlagSet) {
    Bean::TriggerEvent talk;
    talk._eventType = Bean::EventType::Talk;
    Bean::TriggerBean story;
    story._events = {talk, talk};
    h.Game()->OnPauseGame();  // a stopped level drops the events it is given
    h.Game()->RunTriggerEvent(story, {});
    h.Step(2);
    // A flag left set would make the game ignore the back key, as it does during a story, and the
    // menu could not be opened again.
    EXPECT_FALSE(h.Game()->IsPlotting());
    h.Game()->OnRecoverGame();
    Key(h, KeyCode::Escape);
    h.StepSeconds(0.5);
    EXPECT_NE(Dialog("GameMenu"), nullptr) << "pause works again";
}

TEST(GameResultTextTest, TheLossTextNamesTheCause) {
    // The tag has to match exactly, case included: "Guard" has a text of its own, while "guard"
    // falls through to Finish_des_lose11 like an empty or unknown tag. Some causes share a text,
    // such as the two platforms.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"spikes", "Finish_des_lose1"},     {"TrackCellPlatform", "Finish_des_lose3"}, {"LargePlatform", "Finish_des_lose3"},
        {"wooden_box", "Finish_des_lose4"}, {"WoodenMirror", "Finish_des_lose4"},      {"Guard", "Finish_des_lose5"},
        {"Shine", "Finish_des_lose6"},      {"StoneCell", "Finish_des_lose8"},         {"WaterPoor", "Finish_des_lose10"},
        {"", "Finish_des_lose11"},          {"Piranha", "Finish_des_lose11"},          {"guard", "Finish_des_lose11"},
    };
    for (auto& [tag, key] : table) EXPECT_EQ(HomeUI::GameResultDialog::GetFailTextId(tag), key) << tag;
}

}  // namespace
