/*
 * Plays the real game through GameHarness and checks what a player would get. Each test makes its
 * own harness, and so its own data folder, and boots it before starting a level by chapter and
 * number. Input is injected between stepped frames; outcomes are read from the result, the live
 * level and the log, where the fired triggers are found in order.
 */
#include <gtest/gtest.h>

#include "data/UIData.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "tests/harness/GameHarness.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

// Cuts the trigger's kind out of each log line. In "-------RunTrigger :  GAME_START , 5 ," the
// text starts three characters after the position of ":  " and ends before the next " ,", which
// leaves "GAME_START".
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
    // Asserted because the lines below index the first chapter.
    ASSERT_EQ(Config::BuildConfig::Chapter.size(), 1u);
    EXPECT_EQ(Config::BuildConfig::Chapter[0]._chapterId, 1);
    EXPECT_GE(Config::BuildConfig::Chapter[0].levels.size(), 5u);
    for (auto& l : Config::BuildConfig::Chapter[0].levels)
        EXPECT_NE(Config::BuildConfig::GetLevelResInfo(l), nullptr) << l.resName;
    // Off the phone the bridge saves chapter 0, which the catalogue lacks: the main UI falls back
    // to the first chapter and keeps that.
    EXPECT_EQ(database::UIData::GetPlayChapter(), 1);
    EXPECT_FALSE(h.Game()->IsControlActive()) << "no level until one is started";
}

// The first level's door opens after three quick taps; then the cat walks in.
void KnockAndWalkIn(GameHarness& h) {
    // Each tap is held for 6 frames (50 ms) and followed by 12 frames (100 ms) of rest. The arrow
    // key is left down on return, so the caller has to release it.
    for (int i = 0; i < 3; ++i) {
        h.FingerDownAtWorld(0, {2.6f, -1.8f});
        h.Step(6);
        h.FingerUpAtWorld(0, {2.6f, -1.8f});
        h.Step(12);
    }
    h.KeyDown(Engine::KeyCode::RightArrow);
}

TEST(HarnessTest, KnockLevelPlaysThroughItsTriggersInOrder) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 2));  // Knock Knock
    KnockAndWalkIn(h);
    ASSERT_TRUE(h.RunUntilResult(8));
    h.KeyUp(Engine::KeyCode::RightArrow);
    EXPECT_TRUE(h.Result()->success);
    EXPECT_EQ(TriggerKinds(h), (std::vector<std::string>{"GAME_START", "POSITION", "GAME_PASS"}));
    EXPECT_TRUE(h.LogContains("Walk to the door with the joystick"));
    EXPECT_EQ(database::UIData::GetPassLevel(1), 0)
        << "a win past the chapter's frontier (level 1 is still open) moves it not";
    EXPECT_FALSE(h.LogContains("no found"));
}

TEST(HarnessTest, SecondLevelSwitchesCharacterAndTalksAfterTheWin) {
    // Only the language is given; the other settings keep their defaults.
    GameHarness h({"fr"});
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 3));  // Two of a Kind
    h.KeyDown(Engine::KeyCode::RightArrow);
    h.StepSeconds(4.5);  // the red cat walks into the door and waits there
    h.KeyUp(Engine::KeyCode::RightArrow);
    h.KeyDown(Engine::KeyCode::Tab);
    // A frame between press and release lets the level see the key go down before it is let go.
    h.Step();
    h.KeyUp(Engine::KeyCode::Tab);
    h.KeyDown(Engine::KeyCode::RightArrow);
    h.StepSeconds(6);  // both cats in: the blue cat says goodbye and waits for a tap
    h.KeyUp(Engine::KeyCode::RightArrow);
    // Return stands in for the tap that the dialogue waits for; without it the level would not go
    // on to its result.
    h.KeyDown(Engine::KeyCode::Return);
    h.Step();
    h.KeyUp(Engine::KeyCode::Return);
    ASSERT_TRUE(h.RunUntilResult(8));
    EXPECT_TRUE(h.Result()->success);
    EXPECT_EQ(TriggerKinds(h), (std::vector<std::string>{"GAME_START", "ROLE_SWITCH", "GAME_PASS"}));
    EXPECT_TRUE(h.LogContains("Enfin réunis. On rentre !")) << "French texts under --lang fr";
    // The switch to the second cat still holds after the win.
    EXPECT_EQ(h.Level()->curPlayer->GetNode()->Name(), "Blue");
}

TEST(HarnessTest, PlayFieldFitsA43Screen) {
    GameHarness h({"", 1024, 768});
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 2));  // Knock Knock
    h.StepSeconds(3);
    EXPECT_NEAR(h.Game()->GameCamera->OrthographicSize(), 7.2f, 1e-4);
}

TEST(HarnessTest, TabSwitchesTheCharacterThroughInjectedKeys) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StartLevel(1, 3));  // Two of a Kind
    h.StepSeconds(1);
    Game::BaseRescue* level = h.Level();
    ASSERT_NE(level, nullptr);
    // Only compared with the later player, so the test does not depend on which cat the level
    // starts with.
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
    // First a number the chapter does not have, then a chapter the catalogue does not have.
    EXPECT_FALSE(h.StartLevel(1, 99));
    EXPECT_FALSE(h.StartLevel(7, 1));
}

}  // namespace
