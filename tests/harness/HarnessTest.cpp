#include <gtest/gtest.h>

#include "data/UIData.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "tests/harness/GameHarness.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

std::vector<std::string> TriggerKinds(const GameHarness& h) {
    std::vector<std::string> kinds;
    for (auto& line : h.LogLines("RunTrigger")) {
        auto from = line.find(":  ") + 3;
        kinds.push_back(line.substr(from, line.find(" ,", from) - from));
    }
    return kinds;
}

TEST(HarnessTest, AFreshDataFolderLoadsTheCatalogue) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_EQ(Config::BuildConfig::Chapter.size(), 1u);
    EXPECT_EQ(Config::BuildConfig::Chapter[0]._chapterId, 1);
    EXPECT_GE(Config::BuildConfig::Chapter[0].levels.size(), 5u);
    for (auto& l : Config::BuildConfig::Chapter[0].levels)
        EXPECT_NE(Config::BuildConfig::GetLevelResInfo(l), nullptr) << l.resName;
    EXPECT_EQ(database::UIData::GetPlayChapter(), 0) << "off the phone the bridge saves chapter 0";
    EXPECT_FALSE(h.Game()->IsControlActive()) << "no level until one is started";
}

TEST(HarnessTest, FirstLevelPlaysThroughItsTriggersInOrder) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 1));
    ASSERT_TRUE(h.RunUntilResult(5));
    EXPECT_TRUE(h.Result()->success);
    EXPECT_EQ(TriggerKinds(h), (std::vector<std::string>{"GAME_START", "POSITION", "POSITION", "GAME_PASS"}));
    EXPECT_TRUE(h.LogContains("The door over there leads home."));
    EXPECT_EQ(database::UIData::GetPassLevel(1), 1) << "the win opens the next level";
    EXPECT_FALSE(h.LogContains("no found"));
}

TEST(HarnessTest, SecondLevelSwitchesCharacterAndTalksAfterTheWin) {
    GameHarness h({"fr"});
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 2));
    ASSERT_TRUE(h.RunUntilResult(6));
    EXPECT_TRUE(h.Result()->success);
    EXPECT_EQ(TriggerKinds(h), (std::vector<std::string>{"GAME_START", "ROLE_SWITCH", "POSITION", "GAME_PASS"}));
    EXPECT_TRUE(h.LogContains("On y est !")) << "French texts under --lang fr";
    EXPECT_EQ(h.Level()->curPlayer->GetNode()->Name(), "Blue");
}

TEST(HarnessTest, PlayFieldFitsA43Screen) {
    GameHarness h({"", 1024, 768});
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 1));
    h.StepSeconds(3);  // past the opening camera tour
    EXPECT_NEAR(h.Game()->GameCamera->OrthographicSize(), 7.2f, 1e-4);
}

TEST(HarnessTest, TabSwitchesTheCharacterThroughInjectedKeys) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 2));
    ASSERT_TRUE(h.RunUntilResult(6));
    Game::BaseRescue* level = h.Level();
    ASSERT_NE(level, nullptr);
    auto* before = level->curPlayer;
    h.KeyDown(Engine::KeyCode::Tab);
    h.Step();
    h.KeyUp(Engine::KeyCode::Tab);
    h.Step();
    EXPECT_NE(level->curPlayer, before);
}

TEST(HarnessTest, AnUnknownLevelIsRefused) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    EXPECT_FALSE(h.StartLevel(1, 99));
    EXPECT_FALSE(h.StartLevel(7, 1));
}

}  // namespace
