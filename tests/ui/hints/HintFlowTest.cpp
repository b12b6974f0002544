/*
 * Plays through the hint economy on a running level: spending a held hint, earning one with a
 * video, and leaving things as they are when no reward comes. Tests drive MainUI directly, then
 * compare the hint count, the button's text, the pages on the two layers and the logged bridge
 * calls. Rewards arrive as tags through MessageManager, and the last test checks which tags MainUI
 * answers.
 */
#include "tests/ui/hints/HintFixture.h"
#include "ui/pages/ReminderPage.h"
#include "ui/registry/MessageManager.h"

using namespace Torvane;
using Torvane::Test::HintFixture;

namespace {

HomeUI::MainUI* Ui(Torvane::Test::GameHarness& g) { return g.MainUi(); }

TEST_F(HintFixture, AHintCostsOneTheFirstTimeAndNothingAfterwards) {
    ASSERT_EQ(Hints(), 1) << "a new installation holds one hint";
    EXPECT_EQ(HintButtonText(), "x1");
    // Takes the count from 1 to 0, and the button from "x1" to "AD". The second call below must
    // show the tip again with nothing held and no video requested.
    Ui(game)->OnShowGameTip();
    auto* tip = WaitGameTop<HomeUI::GameTipPage>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->_text->Text().empty()) << "the level's hint text";
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(HintButtonText(), "AD");
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr) << "spending shows no notice";

    tip->OnEscapeCallback();  // the back key closes it
    game.Step(60);
    ASSERT_EQ(GameTop<HomeUI::GameTipPage>(), nullptr);
    Ui(game)->OnShowGameTip();
    EXPECT_NE(WaitGameTop<HomeUI::GameTipPage>(), nullptr) << "paid once, free from then on";
    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(Calls("showVideo").empty());
}

TEST_F(HintFixture, WithoutHintsTheButtonAsksForAVideoThatPaysOneWithTheNotice) {
    // Adds -1 to the one hint held, which leaves 0. With false as the second argument no notice is
    // asked for; the later call with true expects one.
    Ui(game)->AddHint(-Hints(), false);
    Ui(game)->OnShowGameTip();
    // Read before any frame is stepped: the request must be logged within the call itself.
    auto videos = Calls("showVideo");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["args"], nlohmann::json({"tag_game_Tip", "hint", "game", "Brain-002", "2"}));
    EXPECT_EQ(Hints(), 1) << "the desktop's video pays at once";
    EXPECT_EQ(HintButtonText(), "x1");
    auto* notice = WaitHomeTop<HomeUI::RewardNoticePage>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->_text->Text(), "x1");
    game.Step(30);
    EXPECT_EQ(GameTop<HomeUI::GameTipPage>(), nullptr) << "the hint waits for the next press";

    // The notice goes by itself after 3 s, or at once when tapped.
    game.StepSeconds(2.5);
    EXPECT_NE(HomeTop<HomeUI::RewardNoticePage>(), nullptr);
    // 2.5 s and 0.6 s make 3.1 s, just past the 3 s limit. The thirty frames stepped earlier count
    // towards the same time, so they must not use up the half second left at the first check.
    game.StepSeconds(0.6);
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr);
    Ui(game)->AddHint(1, true);
    notice = WaitHomeTop<HomeUI::RewardNoticePage>();
    ASSERT_NE(notice, nullptr);
    notice->OnClickOut();
    // One frame is enough here, since a tapped notice goes without waiting for its time.
    game.Step();
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr);

    Ui(game)->OnShowGameTip();
    EXPECT_NE(WaitGameTop<HomeUI::GameTipPage>(), nullptr);
    EXPECT_EQ(Hints(), 1) << "two held, one spent";
}

// The same booted level with the ads setting "none", under which a requested video brings no
// reward.
class NoAdsTest : public HintFixture {
protected:
    NoAdsTest() : HintFixture("none") {}
};

TEST_F(NoAdsTest, AVideoThatNeverPaysChangesNothing) {
    Ui(game)->AddHint(-Hints(), false);
    Ui(game)->OnShowGameTip();
    // A second press while the first video is still unpaid must not change the count or open the
    // tip either.
    Ui(game)->OnShowGameTip();
    game.Step(60);
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(HintButtonText(), "AD");
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr);
    EXPECT_EQ(GameTop<HomeUI::GameTipPage>(), nullptr);

    // The skip page keeps offering the video, and closes as ever.
    Ui(game)->OnShowSkipDialog();
    auto* skip = WaitHomeTop<HomeUI::SkipPage>();
    ASSERT_NE(skip, nullptr);
    Press(skip->_videoButton.Get());
    game.Step(10);
    // Without a reward the page stays on its offer and does not move on to the skip part.
    EXPECT_TRUE(skip->_tipTf->ActiveSelf());
    EXPECT_FALSE(skip->_skipTf->ActiveSelf());
    EXPECT_EQ(Hints(), 0);
    // True means that a dialog took the key; the level must go on without a result after the page
    // has closed.
    EXPECT_TRUE(HomeUI::UIManager::OnEscapeCallback());
    game.Step(60);
    EXPECT_EQ(HomeTop<HomeUI::SkipPage>(), nullptr);
    EXPECT_FALSE(game.Result().has_value()) << "the level plays on";
}

}  // namespace

namespace {

TEST_F(HintFixture, TheMainUiActsOnlyOnItsOwnVideos) {
    // The count is compared with this starting value, so the test does not depend on how many
    // hints a new game holds.
    const int held = Hints();
    for (const char* tag : {"tag_store_Tip", "tag_skip_Tip", "tag_skip_level", "tag_over_interstitial", "test"})
        HomeUI::MessageManager::OnCallBackVideoRewarded(tag);
    // Gives a wrongly triggered notice time to load and show before its absence is checked.
    game.Step(30);
    EXPECT_EQ(Hints(), held) << "the pages' tags are theirs";
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr);
    HomeUI::MessageManager::OnCallBackVideoRewarded("chapter_support_tag");
    EXPECT_NE(WaitHomeTop<HomeUI::ReminderPage>(), nullptr) << "a supporter is thanked";
    // The support tag opens the reminder page but pays no hint.
    EXPECT_EQ(Hints(), held);
}

}  // namespace
