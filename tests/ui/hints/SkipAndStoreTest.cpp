/*
 * Exercises the two pages that deal in hints: the skip page, which spends two hints to pass a
 * level, and the store, which grants a hint for a watched video. Tests press the pages' real
 * buttons, then read the hint count, the level's result, the reported events and the logged bridge
 * calls. The ads mode given to each fixture decides how a video behaves: it pays inside the
 * request, never comes, or pays through a message one frame later.
 */
#include "tests/ui/hints/HintFixture.h"

#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"

using namespace Torvane;
using Torvane::Test::HintFixture;

namespace {

class SkipTest : public HintFixture {
protected:
    HomeUI::SkipPage* OpenSkip() {
        game.MainUi()->OnShowSkipDialog();
        return WaitHomeTop<HomeUI::SkipPage>();
    }
    // AddHint takes a difference, not a total: with 1 hint held, SetHints(5) adds 4.
    void SetHints(int n) { game.MainUi()->AddHint(n - Hints(), false); }
};

TEST_F(SkipTest, OneHintOffersTheVideoThenTheSkipWhichPassesTheLevel) {
    // Makes this level the furthest one open, so that passing it by a skip has a frontier to move.
    database::UIData::UpPassLevel(1, 0);  // the level (index 1) is the frontier
    auto* page = OpenSkip();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->_tipTf->ActiveSelf());
    EXPECT_FALSE(page->_skipTf->ActiveSelf());
    Press(page->_skipButton.Get());  // hidden, and too few hints: nothing happens
    EXPECT_FALSE(game.Result().has_value());

    Press(page->_videoButton.Get());
    // No frame is stepped since the press: in this ads mode the video pays inside the request,
    // taking the count from 1 to 2.
    EXPECT_EQ(Hints(), 2);
    EXPECT_NE(WaitHomeTop<HomeUI::RewardNoticePage>(), nullptr) << "the notice of the paid hint";
    EXPECT_FALSE(page->_tipTf->ActiveSelf());
    EXPECT_TRUE(page->_skipTf->ActiveSelf()) << "two hints held: the skip offer replaces the video";

    Press(page->_skipButton.Get());
    // The skip costs two hints, so the count goes from 2 to 0.
    EXPECT_EQ(Hints(), 0);
    ASSERT_TRUE(game.Result().has_value());
    EXPECT_TRUE(game.Result()->success);
    EXPECT_EQ(database::UIData::GetPassLevel(1), 2) << "the frontier moves past the skipped level";
    EXPECT_EQ(HomeTop<HomeUI::SkipPage>(), nullptr) << "gone at once";

    // The level was stopped first: its own later end changes nothing.
    game.MainUi()->OnGameOver(false, "spikes");
    EXPECT_TRUE(game.Result()->success);
    auto events = Events();
    ASSERT_GE(events.size(), 2u);
    // The skip reports two completions, first with the flag "skip" and then with "normal".
    // `rfind(prefix, 0)` matches only at position 0, so it tests how the event starts and leaves
    // the varying end unchecked.
    EXPECT_EQ(events[events.size() - 2].rfind("progre_completed area_id,Game,scene_id,Brain-002,pos,2,flags,skip,", 0), 0u)
        << events[events.size() - 2];
    EXPECT_EQ(events.back().rfind("progre_completed area_id,Game,scene_id,Brain-002,pos,2,flags,normal,", 0), 0u)
        << events.back();
    // The late OnGameOver above must leave no failure event either, not just an unchanged result.
    for (auto& e : events) EXPECT_EQ(e.rfind("progre_failed", 0), std::string::npos) << e;
}

TEST_F(SkipTest, FiveHintsSkipStraightAwayAndLeaveThree) {
    SetHints(5);
    auto* page = OpenSkip();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->_tipTf->ActiveSelf());
    EXPECT_TRUE(page->_skipTf->ActiveSelf());
    Press(page->_skipButton.Get());
    Press(page->_skipButton.Get());  // a second press of a page already gone
    // Only the first press is charged: 5 - 2 = 3. A second charge would leave 1.
    EXPECT_EQ(Hints(), 3);
    ASSERT_TRUE(game.Result().has_value());
    EXPECT_TRUE(game.Result()->success);
    EXPECT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr) << "spending shows no notice";
}

TEST_F(SkipTest, APageClearedByALevelChangeSpendsNothing) {
    SetHints(2);
    ASSERT_NE(OpenSkip(), nullptr);
    // Takes the page away without any button or dismissal, as a level change does. The frames
    // after it give a late effect time to show.
    HomeUI::UIManager::ClearHomeTopLayer();
    game.Step(60);
    EXPECT_EQ(Hints(), 2);
    EXPECT_FALSE(game.Result().has_value());
}

TEST_F(SkipTest, ADeathBeforeTheSkipReachesTheMainUiIsOverruledByTheSkip) {
    SetHints(2);
    auto* page = OpenSkip();
    ASSERT_NE(page, nullptr);
    // The cat dies behind the page; the game controller would report it 0.8 s later.
    game.Level()->OnGameFail("spikes");
    Press(page->_skipButton.Get());
    // Longer than the 0.8 s delay of the death report, so that report has had its chance to
    // overwrite the success.
    game.StepSeconds(1.5);
    ASSERT_TRUE(game.Result().has_value());
    EXPECT_TRUE(game.Result()->success);
}

TEST_F(HintFixture, StoreFromTheLevelAndFromHomeLabelsItsRequest) {
    game.MainUi()->OnShowShop();
    auto* store = WaitHomeTop<HomeUI::StorePage>();
    ASSERT_NE(store, nullptr);
    // The first request comes from the level, so it has to carry the scene "Brain-002" and
    // position "2".
    Press(store->_tipTf->Find("btn"));
    EXPECT_EQ(Hints(), 2);
    EXPECT_NE(WaitHomeTop<HomeUI::RewardNoticePage>(), nullptr);
    EXPECT_EQ(Text(store->_hintCountText->GetNode()), "x2");
    store->OnEscapeCallback();
    EXPECT_EQ(HomeTop<HomeUI::StorePage>(), nullptr) << "the store goes at once";

    // Opened with -1 for both numbers, as from home, where there is no level to name. The request
    // then carries "-1" for scene and position.
    HomeUI::StorePage::Open(HomeUI::UIManager::GetHomeTopLayer(), -1, -1);
    store = WaitHomeTop<HomeUI::StorePage>();
    ASSERT_NE(store, nullptr);
    Press(store->_tipTf->Find("btn"));
    auto videos = Calls("showVideo");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]["args"], nlohmann::json({"tag_store_Tip", "hint", "Store", "Brain-002", "2"}));
    EXPECT_EQ(videos[1]["args"], nlohmann::json({"tag_store_Tip", "hint", "Store", "-1", "-1"}));
    auto events = Events();
    // The event of the store button is searched for rather than indexed, because other events
    // follow it.
    EXPECT_NE(std::find(events.begin(), events.end(), "button_click area_id,Game,scene_id,Brain-002,pos,2,button_id,Store"),
              events.end());
    EXPECT_EQ(events.back(), "ad_btnshow area_id,Store,scene_id,-1,ad_type,video,flags,has_ad,pos,-1,ad_id,hint");
}

class StoreWithoutVideoTest : public HintFixture {
protected:
    StoreWithoutVideoTest() : HintFixture("none") {}
};

TEST_F(StoreWithoutVideoTest, AStoreWithoutAVideoAsksEveryTwoSecondsAndSwitchesWhenOneComes) {
    HomeUI::StorePage::Open(HomeUI::UIManager::GetHomeTopLayer(), -1, -1);
    auto* store = WaitHomeTop<HomeUI::StorePage>();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->_tipTf->Find("btn")->ActiveSelf());
    EXPECT_TRUE(store->_tipTf->Find("btn2")->ActiveSelf());
    // Opening the store has already asked, so only the requests after this point are counted.
    const size_t asked = Calls("hasVideo").size();
    // The extra 0.05 s lets the check due at 4 s fall inside the window despite frame rounding.
    game.StepSeconds(4.05);
    // Each check asks once for the flag and once for the button: two checks in 4 s.
    EXPECT_EQ(Calls("hasVideo").size() - asked, 4u);
    // The ads change between two checks. The page learns of it only at its next one, about 6 s
    // after opening, which the following step of 2.05 s reaches.
    NativeBridge::NativeBridgeManager::SetDesktopAds(NativeBridge::DesktopAds::Reward);
    game.StepSeconds(2.05);
    EXPECT_TRUE(store->HasVideoNow());
    EXPECT_TRUE(store->_tipTf->Find("btn")->ActiveSelf());
    EXPECT_FALSE(store->_tipTf->Find("btn2")->ActiveSelf());
    // Read after HasVideoNow, so a request made by that call is not taken for a periodic check.
    const size_t settled = Calls("hasVideo").size();
    // Long enough for two more checks, had the page gone on asking.
    game.StepSeconds(4);
    EXPECT_EQ(Calls("hasVideo").size(), settled) << "no more asking once a video is there";
}

class MessageAdsTest : public HintFixture {
protected:
    MessageAdsTest() : HintFixture("message") {}
};

TEST_F(MessageAdsTest, AVideoPaysThroughThePhonesMessageAFrameLater) {
    game.MainUi()->OnShowShop();
    auto* store = WaitHomeTop<HomeUI::StorePage>();
    ASSERT_NE(store, nullptr);
    Press(store->_tipTf->Find("btn"));
    // Unlike the "reward" mode, the press itself changes nothing. The hint arrives with the
    // message that the next frame handles.
    EXPECT_EQ(Hints(), 1) << "nothing inside the request";
    game.Step();
    EXPECT_EQ(Hints(), 2);
    auto messages = Calls("OnReceiveMessage");
    ASSERT_EQ(messages.size(), 3u);
    // The argument is itself a string of JSON, compared as text, so the order of its keys and the
    // lack of spaces matter.
    EXPECT_EQ(messages[1]["args"][0], R"({"ad_event":"ad_rewarded","onlyTag":"tag_store_Tip"})");
    // The video button (first and every press), then shown, paid out and the first of the count.
    EXPECT_EQ(Calls("adjust").size(), 5u);
}

}  // namespace

namespace {

// Without a pointer: Enter presses the offer the focus starts on; after the paid video the focus
// is on the skip.
TEST_F(SkipTest, TheKeyboardAloneWatchesTheVideoAndSkips) {
    database::UIData::UpPassLevel(1, 0);
    ASSERT_NE(OpenSkip(), nullptr);
    // One frame runs after the key goes down and one after it comes up, so the game sees both
    // changes and the next Enter counts as a new press.
    auto enter = [this] {
        game.KeyDown(Engine::KeyCode::Return);
        game.Step();
        game.KeyUp(Engine::KeyCode::Return);
        game.Step();
    };
    enter();
    EXPECT_EQ(Hints(), 2);
    // The reward notice is on top now; a tap or the back key takes it away.
    ASSERT_NE(WaitHomeTop<HomeUI::RewardNoticePage>(), nullptr);
    // True means that a page took the back key. It has to be the notice, and the skip page beneath
    // must stay open for the second Enter.
    EXPECT_TRUE(HomeUI::UIManager::OnEscapeCallback());
    game.Step(3);
    // With the notice still on top, the next Enter would go to it instead of the skip button.
    ASSERT_EQ(HomeTop<HomeUI::RewardNoticePage>(), nullptr);
    enter();
    EXPECT_EQ(Hints(), 0);
    ASSERT_TRUE(game.Result().has_value());
    EXPECT_TRUE(game.Result()->success);
}

}  // namespace
