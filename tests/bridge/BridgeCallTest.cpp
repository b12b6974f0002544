/*
 * Drives the game's native bridge without a phone and checks which calls go out, with which
 * arguments, and what comes back. Off the phone, calls are logged with their answers, and a
 * desktop advert mode decides whether a video pays out at once, not at all, or by messages in a
 * later frame. On the phone path, a fake handle made by a factory stands in for the Java class,
 * and calls fail until InitBridge has run and again after the component is destroyed. Incoming
 * advert messages are queued, and their delivery triggers rewards and tracking events.
 */
#include <map>

#include "bridge/INativeBridgeClass.h"
#include "data/UIData.h"
#include "engine/core/Time.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Torvane;
using NativeBridge::BridgeAnswer;
using NativeBridge::BridgeArg;
using NativeBridge::DesktopAds;
using NativeBridge::NativeBridgeManager;
using nlohmann::json;

namespace {

using BridgeCallTest = Torvane::Test::BridgeFixture;

TEST_F(BridgeCallTest, EveryCallReachesItsAndroidMethodWithItsArgumentsInOrder) {
    AddChapter(0, {"1", "2"});
    AddChapter(1, {"001", "002"});
    AddChapter(2, {"1"});
    // Chapters 0 and 2 get 5 and 12 passed levels and chapter 1 gets none, so the sum of 17
    // differs from each single count and shows that all chapters are added up.
    for (int i = 0; i < 5; ++i) database::UIData::UpPassLevel(0, i);   // 5 passed
    for (int i = 0; i < 12; ++i) database::UIData::UpPassLevel(2, i);  // 12 passed

    EXPECT_TRUE(NativeBridgeManager::IsDebug());
    NativeBridgeManager::OnGameShowResult();
    NativeBridgeManager::ClickBack();
    NativeBridgeManager::ShowBanner("Game", "Brain-002", "2");
    NativeBridgeManager::CloseBanner();
    EXPECT_FALSE(NativeBridgeManager::IsShowBanner());
    EXPECT_EQ(NativeBridgeManager::GetBannerHeight(), 0);
    EXPECT_EQ(NativeBridgeManager::GetSafeHeight(), 0);
    NativeBridgeManager::ShowInterstitial("tag_over_interstitial", "Finish", "Brain-002", "2");
    EXPECT_TRUE(NativeBridgeManager::HasVideo());
    NativeBridgeManager::ShowRate();
    NativeBridgeManager::ShowFeedback();
    NativeBridgeManager::ShowToast("hi");
    EXPECT_EQ(NativeBridgeManager::GetAppVersionName(), "0.0.1");
    EXPECT_EQ(NativeBridgeManager::GetABTestFlag("003"), "a");
    // Neither argument reaches the phone: the logged call carries -1 and the total of passed
    // levels, as the expected list shows.
    NativeBridgeManager::SetCurrentPlayInfo(1, 4);
    NativeBridgeManager::FirebaseEvent("e", "k", "v");
    NativeBridgeManager::Umeng("e", "k", "v");
    NativeBridgeManager::Umeng("e");
    // The mixed list is flattened into one comma-separated string, so the number 3 arrives as
    // text.
    NativeBridgeManager::kestoEvent("button_click", {"area_id", "Game", "pos", 3});
    NativeBridgeManager::Adjust("abc123");
    NativeBridgeManager::SendLogException("boom");
    NativeBridgeManager::Test();

    // The rows follow the order of the calls above and are compared by index, so a new call needs
    // its row at the same place. An empty argument list is written as json::array() because a
    // default json value is null, which would not compare equal.
    const std::vector<std::pair<std::string, json>> expected = {
        {"isDebug", json::array()},
        {"onGameShowResult", json::array()},
        {"clickBack", json::array()},
        {"showBanner", {"Game", "Brain-002", "2"}},
        {"closeBanner", json::array()},
        {"isShowBanner", json::array()},
        {"getBannerHeight", json::array()},
        {"getSafeHeight", json::array()},
        {"showInterstitial", {"tag_over_interstitial", "Finish", "Brain-002", "2"}},
        {"hasVideo", json::array()},
        {"showRate", json::array()},
        {"showFeedback", json::array()},
        {"showToast", {"hi"}},
        {"getAppVersionName", json::array()},
        {"getAbTestFlag", {"003"}},
        {"setCurrentLevelInfo", {-1, 17}},  // -1, then 5 + 0 + 12 levels passed
        {"firebaseEvent", {"e", "k", "v"}},
        {"umeng", {"e", "k", "v"}},
        {"umeng", {"e"}},
        {"kestoEvent", {"button_click", "area_id,Game,pos,3"}},
        {"adjust", {"abc123"}},
        {"sendLogException", {"boom"}},
        {"test", json::array()},
    };
    auto calls = Calls();
    // Stops on a count mismatch, since the loop and the fixed indexes below would otherwise read
    // past the end.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i]["name"], expected[i].first) << i;
        EXPECT_EQ(calls[i]["args"], expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(calls[0]["result"], true) << "answers are logged with their call";
    // Index 13 is getAppVersionName. Index 1, checked next, is a call without an answer, and its
    // entry has no result key at all.
    EXPECT_EQ(calls[13]["result"], "0.0.1");
    EXPECT_FALSE(calls[1].contains("result"));
    EXPECT_EQ(LogCount("-------SendLogException :  boom"), 1) << "a crash report off the phone is a local line";
}

TEST_F(BridgeCallTest, DesktopAdvertModes) {
    Torvane::Test::HeardVideos heard;
    HomeUI::MessageManager::AddVideoRewardedCallback(&heard);

    // reward: the video pays out before ShowVideo returns, and no advert events are reported.
    NativeBridgeManager::ShowVideo("tag_store_Tip", "hint", "Store", "-1", "-1");
    // No frame has run since the request, so the reward must have come from inside ShowVideo.
    EXPECT_EQ(heard.tags, std::vector<std::string>{"tag_store_Tip"});
    EXPECT_EQ(AdjustCount(), 0u);

    // none: no video is ever there, and asking for one changes nothing.
    NativeBridgeManager::SetDesktopAds(DesktopAds::None);
    EXPECT_FALSE(NativeBridgeManager::HasVideo());
    NativeBridgeManager::ShowVideo("tag_store_Tip", "hint", "Store", "-1", "-1");
    EXPECT_EQ(heard.tags.size(), 1u);
    EXPECT_EQ(NativeBridgeManager::PendingMessageCount(), 0u);

    // message: answered as a phone would, by messages delivered in a later frame only.
    NativeBridgeManager::SetDesktopAds(DesktopAds::Message);
    EXPECT_TRUE(NativeBridgeManager::HasVideo());
    // This component delivers the queued messages as part of the engine's frame; the earlier modes
    // needed no component.
    engine->GetScene().CreateNode("Config")->AddComponent<NativeBridgeManager>();
    engine->Frame(1.0 / 120);
    NativeBridgeManager::ShowVideo("tag_game_Tip", "hint", "game", "Brain-002", "2");
    // Asking for delivery by hand must hand out nothing yet, because the messages were queued in
    // this same frame. The reward count stays at 1 until the next one.
    NativeBridgeManager::DeliverPendingMessages();  // still the frame of the request
    EXPECT_EQ(heard.tags.size(), 1u) << "never inside the request";
    engine->Frame(1.0 / 120);
    EXPECT_EQ(heard.tags, (std::vector<std::string>{"tag_store_Tip", "tag_game_Tip"}));
    auto messages = CallsNamed("OnReceiveMessage");
    ASSERT_EQ(messages.size(), 3u);
    // The logged argument is itself JSON text, so it is parsed a second time. Comparing parsed
    // values keeps the order of the keys out of the check.
    EXPECT_EQ(json::parse(messages[0]["args"][0].get<std::string>()),
              json({{"onlyTag", "tag_game_Tip"}, {"ad_event", "ad_show"}}));
    EXPECT_EQ(json::parse(messages[1]["args"][0].get<std::string>())["ad_event"], "ad_rewarded");
    EXPECT_EQ(json::parse(messages[2]["args"][0].get<std::string>())["ad_event"], "ad_close");
    auto ids = Torvane::Test::ShippedIds();
    // Three messages lead to three tracking events, but not one each: showing gives one, the
    // reward gives two (the general one and the one for count 0), and closing gives none.
    EXPECT_EQ(Adjusted(), (std::vector<std::string>{ids._adShow, ids._adRewarded, ids._rewardedCount.at("0")}));

    NativeBridgeManager::ShowInterstitial("tag_over_interstitial", "Finish", "Brain-002", "2");
    engine->Frame(1.0 / 120);
    EXPECT_EQ(Adjusted().back(), ids._interstitialShow);
    // An interstitial is reported as shown but pays nothing, so the number of rewards stays at 2.
    EXPECT_EQ(heard.tags.size(), 2u);
    // The listener was registered by address, so it has to be taken out before the local object
    // goes away.
    HomeUI::MessageManager::RemoveVideoRewardedCallback(&heard);
}

TEST_F(BridgeCallTest, ParseDesktopAds) {
    // Starts as a value that neither accepted word produces, so a parse that returned true without
    // writing its result would be noticed.
    DesktopAds a = DesktopAds::None;
    EXPECT_TRUE(NativeBridgeManager::ParseDesktopAds("message", a));
    EXPECT_EQ(a, DesktopAds::Message);
    EXPECT_TRUE(NativeBridgeManager::ParseDesktopAds("reward", a));
    EXPECT_EQ(a, DesktopAds::Reward);
    // Matching is case-sensitive, and an empty word is refused too.
    EXPECT_FALSE(NativeBridgeManager::ParseDesktopAds("Reward", a));
    EXPECT_FALSE(NativeBridgeManager::ParseDesktopAds("", a));
}

// The phone's bridge class as JNI would reach it: records calls, answers from a table.
struct FakePhone : NativeBridge::INativeBridgeClass {
    // Static because the bridge manager owns the instance its factory makes, and the test has no
    // pointer to it. The contents outlast an instance, so a test has to reset them before use.
    static inline std::vector<std::string> calls;
    static inline std::map<std::string, BridgeAnswer> answers;
    BridgeAnswer CallStatic(const std::string& method, const std::vector<BridgeArg>&) override {
        calls.push_back(method);
        // A method without an entry gets a default answer, so the table needs just the calls whose
        // result matters. Arguments are ignored.
        auto it = answers.find(method);
        return it == answers.end() ? BridgeAnswer{} : it->second;
    }
};

TEST_F(BridgeCallTest, OnThePhoneEveryCallGoesToTheHandle) {
    FakePhone::calls.clear();
    FakePhone::answers = {{"isDebug", false}, {"hasVideo", false}, {"getAbTestFlag", std::string("b")}};
    // Setting the factory does not create the handle; that waits for InitBridge, which is why the
    // call below still throws.
    NativeBridgeManager::SetPhoneBridge([] { return std::make_unique<FakePhone>(); });
    try {
        NativeBridgeManager::HasVideo();
        ADD_FAILURE() << "a call before InitBridge must fail";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("bridge handle is empty on Android"), std::string::npos) << e.what();
    }

    NativeBridgeManager::InitBridge();
    EXPECT_FALSE(Util::LogUtil::_isDebug) << "the phone's debug flag decides the game's logging";
    EXPECT_EQ(database::UIData::GetPlayChapter(), 1) << "a new installation starts in the Brain chapter";
    EXPECT_EQ(database::UIData::GetShowChapterId(), 1);
    EXPECT_FALSE(NativeBridgeManager::HasVideo());
    EXPECT_EQ(NativeBridgeManager::GetABTestFlag("003"), "b");

    // A reward on the phone comes only by message, never inside the request.
    Torvane::Test::HeardVideos heard;
    HomeUI::MessageManager::AddVideoRewardedCallback(&heard);
    NativeBridgeManager::ShowVideo("tag_game_Tip", "hint", "game", "Brain-002", "2");
    EXPECT_TRUE(heard.tags.empty());
    // There is no bridge component in the scene yet, so the test posts and delivers by hand.
    // Unlike the desktop messages, one posted this way is handed out by the next delivery without
    // waiting for a frame.
    NativeBridgeManager::PostMessage(R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"})");
    NativeBridgeManager::DeliverPendingMessages();
    EXPECT_EQ(heard.tags, std::vector<std::string>{"tag_game_Tip"});
    // The HasVideo call that threw is absent, as it had no handle to reach. The two adjust calls
    // at the end come from the reward message.
    EXPECT_EQ(FakePhone::calls, (std::vector<std::string>{"isDebug", "onGameShowResult", "hasVideo", "getAbTestFlag",
                                                          "showVideo", "adjust", "adjust"}));

    // Released with the component: calls fail again.
    {
        Engine::Node* n = engine->GetScene().CreateNode("Config");
        n->AddComponent<NativeBridgeManager>();
        n->Destroy();
        // A frame runs after Destroy so that the removal of the node is complete before the handle
        // is checked.
        engine->Frame(1.0 / 120);
    }
    EXPECT_EQ(NativeBridgeManager::BridgeClass(), nullptr);
    EXPECT_THROW(NativeBridgeManager::ClickBack(), std::runtime_error);
    HomeUI::MessageManager::RemoveVideoRewardedCallback(&heard);
}

TEST_F(BridgeCallTest, FirstStartOffThePhoneSavesPlayChapterZeroAndKeepsItAfterwards) {
    NativeBridgeManager::InitBridge();
    EXPECT_EQ(database::UIData::GetPlayChapter(), 0);
    EXPECT_EQ(database::UIData::GetShowChapterId(), -1) << "the show chapter id stays unset";
    // Saves a value other than the 0 of a first start, so a second InitBridge that wrote its
    // default again would show.
    database::UIData::UpPlayChapter(1);
    // Begins a new run on the same saved data, which is what makes the next InitBridge a later
    // start and not a first one.
    Restart();
    NativeBridgeManager::InitBridge();
    EXPECT_EQ(database::UIData::GetPlayChapter(), 1) << "a later start keeps the chapter the player was in";
}

}  // namespace
