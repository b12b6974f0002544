/*
 * Opens the in-game menu over a small chapter registered in the shared chapter map, clicks its
 * skip, and checks which levels pass free and which ask for a rewarded video. The fixture counts
 * skips and resumes through the callbacks it hands to the menu. The ads mode goes through the
 * constructor, so a derived fixture repeats the setup with a video that never pays.
 */
#include "tests/ui/hints/HintFixture.h"

#include "game/catalogue/BuildConfig.h"
#include "ui/ingame/GameMenu.h"

using namespace Torvane;
using Torvane::Test::HintFixture;

namespace {

// The menu's skip: by a rewarded video, except on the Brain level whose folder is "053".
class MenuSkipTest : public HintFixture {
protected:
    explicit MenuSkipTest(std::string ads = "reward") : HintFixture(std::move(ads)) {}
    void SetUp() override {
        HintFixture::SetUp();
        // A chapter of its own holding the free level and its neighbour, as the catalogue would.
        Bean::LevelListBean chapter;
        chapter._chapterId = kChapter;
        // Tests pick a level by its position here: 0 and 2 need a video, 1 is free. Entries 1 and
        // 2 differ only in type, which shows that the folder name alone does not make a skip free.
        chapter.levels = {{Bean::LevelType::Brain, "052"}, {Bean::LevelType::Brain, "053"}, {Bean::LevelType::Plot, "053"}};
        // The map is static and outlives the test, so TearDown has to take this entry out again.
        Config::BuildConfig::ChapterMap[kChapter] = chapter;
    }
    void TearDown() override { Config::BuildConfig::ChapterMap.erase(kChapter); }
    HomeUI::GameMenu* OpenMenu(int index) {
        // Zeroed at each opening, so a test that opens the menu several times can expect exactly 1
        // after each skip.
        skipped = resumed = 0;
        HomeUI::GameMenu::Open(
            HomeUI::UIManager::GetHomeTopLayer(), kChapter, index, [this] { ++skipped; }, {}, {}, {}, [this] { ++resumed; });
        return WaitHomeTop<HomeUI::GameMenu>();
    }
    static constexpr int kChapter = 7;
    int skipped = 0, resumed = 0;
};

TEST_F(MenuSkipTest, Level053SkipsFreeByItsFolderName) {
    auto* menu = OpenMenu(1);
    ASSERT_NE(menu, nullptr);
    menu->OnClickSkip();
    game.StepSeconds(0.5);  // the slide out
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(resumed, 0) << "a skipped level does not resume";
    EXPECT_TRUE(Calls("showVideo").empty()) << "no video for the free skip";
    EXPECT_EQ(Hints(), 1) << "and no hints spent";
}

TEST_F(MenuSkipTest, OtherLevelsSkipByAVideo) {
    for (int index : {0, 2}) {  // Brain "052", and a Plot level in a folder named "053"
        SCOPED_TRACE(index);
        // The call log keeps growing over both passes of the loop, so each pass compares with its
        // own starting count.
        const size_t before = Calls("showVideo").size();
        auto* menu = OpenMenu(index);
        ASSERT_NE(menu, nullptr);
        menu->OnClickSkip();
        game.StepSeconds(0.5);
        auto videos = Calls("showVideo");
        ASSERT_EQ(videos.size(), before + 1);
        EXPECT_EQ(videos.back()["args"][0], "tag_skip_level");
        EXPECT_EQ(videos.back()["args"][1], "pass");
        EXPECT_EQ(videos.back()["args"][2], "Game");
        EXPECT_EQ(skipped, 1) << "the desktop's video pays at once";
    }
}

class MenuSkipWithoutVideoTest : public MenuSkipTest {
protected:
    MenuSkipWithoutVideoTest() : MenuSkipTest("none") {}
};

TEST_F(MenuSkipWithoutVideoTest, AVideoThatNeverPaysLeavesTheMenuOpen) {
    auto* menu = OpenMenu(0);
    ASSERT_NE(menu, nullptr);
    menu->OnClickSkip();
    game.StepSeconds(1);
    EXPECT_EQ(skipped, 0);
    // The menu is looked up again instead of using `menu`, which would dangle if the page had been
    // destroyed during the second that passed.
    ASSERT_NE(HomeTop<HomeUI::GameMenu>(), nullptr) << "the menu stays, usable";
    HomeTop<HomeUI::GameMenu>()->OnClickReturn();
    game.StepSeconds(0.5);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
