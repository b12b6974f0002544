/*
 * Checks the player's saved settings and progress, read and written through UIData's static calls,
 * and the rounding in TimeUtil. The fixture installs a Preferences store in a scratch folder for
 * each test, and UIData works on that installed store. Tests write through one side and read
 * through the other, which pins down both the key texts and the meaning of the stored numbers.
 */
#include <gtest/gtest.h>

#include "data/TimeUtil.h"
#include "data/UIData.h"
#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane;
using database::UIData;

namespace {

class UIDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Options o;
        o.dataDir = dir.Path();
        o.syncToDisk = false;
        prefs = &Engine::Preferences::Install(engine, o);
    }
    // Declared before the engine, so it is destroyed after it and the folder outlasts the store
    // that uses it.
    Torvane::Test::ScratchDir dir;
    Engine::Engine engine;
    Engine::Preferences* prefs = nullptr;
};

TEST_F(UIDataTest, AFreshStoreReadsTheDefaults) {
    for (int chapter : {0, 1, 7}) {
        EXPECT_EQ(UIData::GetPassLevel(chapter), 0);
        EXPECT_EQ(UIData::GetChapterPlayLevel(chapter), 0);
    }
    EXPECT_EQ(UIData::GetHintCount(), 1);
    EXPECT_EQ(UIData::GetGameFloorType(), 2);
    EXPECT_TRUE(UIData::IsMusicState());
    EXPECT_FALSE(UIData::IsBgmState());
    EXPECT_FALSE(UIData::IsShockState());
    EXPECT_EQ(UIData::GetPlayChapter(), -1);
    EXPECT_EQ(UIData::GetShowChapterId(), -1);
    EXPECT_TRUE(UIData::IsShowRate());
    EXPECT_TRUE(UIData::IsShowGuide("guide_plan_lv1_1"));
    EXPECT_FALSE(UIData::IsReportEvent("event_ad_click_btn"));
    // The getters must return their defaults without saving them, or a later change of a default
    // would not reach players who had merely read the old one.
    EXPECT_EQ(prefs->Count(), 0u) << "reading writes nothing";
}

TEST_F(UIDataTest, KeysAreThePrefixedTexts) {
    UIData::UpPassLevel(1, 0);
    UIData::UpChapterPlayLevel(1, 3);
    UIData::UpPlayChapter(0);
    UIData::SetMusicState(false);
    UIData::SaveGameTipFlag({Bean::LevelType::Brain, "12"});
    UIData::FixShowGuideState("guide_plan_lv2_1", false);
    UIData::SetEventReport("event_game_pass_1_4");
    // The fallback of -9 is a value none of the calls above store, so a missing or misspelt key
    // fails the check instead of passing as a default. Passing level 0 stores 1, the next level to
    // play.
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_cur_pass_chapter_1", -9), 1);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_cur_chapter_play_level_1", -9), 3);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_cur_play_chapter", -9), 0);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_key_music_state", -9), 0);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_key_game_tip_Brain_12", -9), 1);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_show_guide_guide_plan_lv2_1", -9), 0);
    EXPECT_EQ(prefs->GetInt("bk_tq_ui_event_game_pass_1_4", -9), 1);
}

TEST_F(UIDataTest, OnlyAStoredOneIsTrue) {
    // Flags are compared with 1 and not tested for non-zero: 2 and -1 read as false as well, even
    // for flags whose default is true.
    for (int stored : {2, -1, 0}) {
        prefs->SetInt("bk_tq_ui_key_music_state", stored);
        prefs->SetInt("bk_tq_ui_show_rate_page", stored);
        EXPECT_FALSE(UIData::IsMusicState()) << stored;
        EXPECT_FALSE(UIData::IsShowRate()) << stored;
    }
    prefs->SetInt("bk_tq_ui_key_bgm_state", 1);
    EXPECT_TRUE(UIData::IsBgmState());
}

TEST_F(UIDataTest, OnlyTheFurthestLevelMovesTheFrontier) {
    prefs->SetInt("bk_tq_ui_cur_pass_chapter_1", 4);
    // With the frontier at 4, passing level 2 again changes nothing, while passing level 4 itself
    // moves it to 5.
    UIData::UpPassLevel(1, 2);
    EXPECT_EQ(UIData::GetPassLevel(1), 4);
    UIData::UpPassLevel(1, 4);
    EXPECT_EQ(UIData::GetPassLevel(1), 5);
    EXPECT_EQ(UIData::GetPassLevel(0), 0) << "chapters are apart";
}

TEST_F(UIDataTest, HintFlagsOfPlotAndBrainLevelsAreApart) {
    UIData::SaveGameTipFlag({Bean::LevelType::Plot, "3"});
    EXPECT_TRUE(UIData::HasGameTipFlag({Bean::LevelType::Plot, "3"}));
    EXPECT_FALSE(UIData::HasGameTipFlag({Bean::LevelType::Brain, "3"}));
}

TEST(TimeUtilTest, RoundsToTheNearestMillisecondHalvesToEven) {
    EXPECT_EQ(Util::TimeUtil::RoundToMillis(1'499'999), 1);
    // Nanoseconds in, milliseconds out. The ties 1.5 and 2.5 both go to the even 2, and a single
    // nanosecond above 2.5 is enough to give 3.
    EXPECT_EQ(Util::TimeUtil::RoundToMillis(1'500'000), 2);
    EXPECT_EQ(Util::TimeUtil::RoundToMillis(2'500'000), 2);
    EXPECT_EQ(Util::TimeUtil::RoundToMillis(2'500'001), 3);
    // A clock reading in seconds would be about a thousand times smaller, so this bound catches a
    // wrong unit.
    EXPECT_GT(Util::TimeUtil::GetCurTimeM(), 1'600'000'000'000LL);
}

}  // namespace
