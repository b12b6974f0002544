/*
 * Checks what EventReportManager sends on two bridge channels: kestoEvent, with an id and a
 * comma-joined payload, and adjust, with one attribution identifier per call. Payload tests read
 * the last event, while milestone tests compare identifiers before and after a call, because the
 * call log only grows during a test. Level indices start at 0, but the pos in a payload starts at
 * 1. A sent one-time milestone is marked through UIData, and the mark is expected to hold after a
 * restart.
 */
#include <set>

#include "data/UIData.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Torvane;
using NativeBridge::EventReportManager;

namespace {

class EventReportTest : public Torvane::Test::BridgeFixture {
protected:
    // The last event-channel call: its id and joined payload.
    std::pair<std::string, std::string> LastEvent() const {
        auto calls = CallsNamed("kestoEvent");
        // With no event yet, the result is a pair of empty strings, which fails a comparison
        // instead of reading past the end.
        if (calls.empty()) return {};
        return {calls.back()["args"][0], calls.back()["args"][1]};
    }
    // How many identifiers the call sent.
    template <class F>
    size_t Sends(F&& f) {
        // Taking the difference keeps identifiers sent earlier in the same test out of the result.
        size_t before = AdjustCount();
        f();
        return AdjustCount() - before;
    }
    // A copy of its own, so a test can derive a damaged record from it without touching the ids in
    // use.
    Asset::AttributionIdAsset ids = Torvane::Test::ShippedIds();
};

TEST_F(EventReportTest, LevelEventPayloads) {
    // No chapter is in the catalogue here, so the scene name can only come from this level, which
    // is passed in with each call.
    const Bean::LevelInfo brain{Bean::LevelType::Brain, "002"};
    struct Case {
        const char* state;
        int flags, chapter, index;
        int64_t costMs;
        const char* payload;
    };
    // The flags value works as two bits: 1 is skip, 2 is tip, 3 gives tip/skip and 0 gives normal.
    // The cost is cut down to whole seconds, so 12999 ms reports 12 and 999 ms reports 0, and a
    // negative cost reports 0. Chapter and index -1 give -1 for both scene and pos, even though a
    // level is passed.
    const Case cases[] = {
        {"progre_start", 0, 1, 0, 0, "area_id,Game,scene_id,Brain-002,pos,1,flags,normal,time_cost,0"},
        {"progre_completed", 2, 1, 0, 12999, "area_id,Game,scene_id,Brain-002,pos,1,flags,tip,time_cost,12"},
        {"progre_completed", 1, 1, 4, 1000, "area_id,Game,scene_id,Brain-002,pos,5,flags,skip,time_cost,1"},
        {"progre_completed", 3, 1, 4, 999, "area_id,Game,scene_id,Brain-002,pos,5,flags,tip/skip,time_cost,0"},
        {"progre_failed", 0, 1, 9, 61500, "area_id,Game,scene_id,Brain-002,pos,10,flags,normal,time_cost,61"},
        {"progre_exit", 0, -1, -1, 5000, "area_id,Game,scene_id,-1,pos,-1,flags,normal,time_cost,5"},
        // A wall clock set back during play.
        {"progre_replay", 0, 1, 0, -4000, "area_id,Game,scene_id,Brain-002,pos,1,flags,normal,time_cost,0"},
        // Beyond 32 bits of milliseconds.
        {"progre_failed", 0, 1, 0, 5000000000LL, "area_id,Game,scene_id,Brain-002,pos,1,flags,normal,time_cost,5000000"},
    };
    for (const Case& c : cases) {
        EventReportManager::OnGameEvent(c.state, c.flags, c.chapter, c.index, brain, c.costMs);
        EXPECT_EQ(LastEvent(), std::make_pair(std::string(c.state), std::string(c.payload)));
    }
}

TEST_F(EventReportTest, ButtonAndOfferPayloadsNameTheLevelFromTheCatalogue) {
    // These calls receive only a chapter and an index, so the name must be looked up: chapter 1,
    // index 2 is the third entry, which gives Brain-003 and pos 3.
    AddChapter(1, {"001", "002", "003"});
    EventReportManager::OnButtonEvent("Game", "skip", 1, 2);
    EXPECT_EQ(LastEvent().second, "area_id,Game,scene_id,Brain-003,pos,3,button_id,skip");
    EventReportManager::OnButtonEvent("Main", "Store", -1, -1);
    EXPECT_EQ(LastEvent(),
              std::make_pair(std::string("button_click"), std::string("area_id,Main,scene_id,-1,pos,-1,button_id,Store")));
    EventReportManager::OnAdButtonEvent("Hint", "hint", true, 1, 0);
    EXPECT_EQ(LastEvent(),
              std::make_pair(std::string("ad_btnshow"),
                             std::string("area_id,Hint,scene_id,Brain-001,ad_type,video,flags,has_ad,pos,1,ad_id,hint")));
    EventReportManager::OnAdButtonEvent("Stage", "approve", false, -1, -1);
    EXPECT_EQ(LastEvent().second, "area_id,Stage,scene_id,-1,ad_type,video,flags,no_ad,pos,-1,ad_id,approve");
}

TEST_F(EventReportTest, PassAndSkipMilestonesOncePerLevel) {
    struct Case {
        int chapter, index;
        size_t first, later;
    };
    // The rows probe the edges of each table. In chapter 1, index 9 ends the unbroken run, 12
    // falls in a gap, 14 and 29 are single milestones and 30 lies past the last. Chapter 0 runs
    // without gaps up to 19. Chapter 2 and index -1 have no milestone.
    const Case pass[] = {{1, 0, 1, 0}, {1, 9, 1, 0},  {1, 12, 0, 0}, {1, 14, 1, 0}, {1, 29, 1, 0}, {1, 30, 0, 0},
                         {0, 0, 1, 0}, {0, 19, 1, 0}, {0, 20, 0, 0}, {2, 0, 0, 0},  {1, -1, 0, 0}};
    for (const Case& c : pass) {
        SCOPED_TRACE(testing::Message() << "pass " << c.chapter << ":" << c.index);
        // The first call leaves a mark that the second must respect, so a chapter and index pair
        // may appear only once in the table.
        EXPECT_EQ(Sends([&] { EventReportManager::OnGamePass(c.chapter, c.index); }), c.first);
        EXPECT_EQ(Sends([&] { EventReportManager::OnGamePass(c.chapter, c.index); }), c.later);
        EXPECT_EQ(database::UIData::IsReportEvent(EventReportManager::PassKey(c.chapter, c.index)), c.first == 1)
            << "only a sent milestone is marked";
    }
    // The first row was chapter 1, index 0, and nothing had been sent before it, so the first
    // identifier in the log must be its own.
    EXPECT_EQ(Adjusted().front(), ids._passBrain.at("0"));
    // Skips have milestones only in chapter 0, for indices 0 to 9. Skipping index 0 still sends
    // although the pass of the same level was already reported, so the two kinds are marked
    // separately.
    const Case skip[] = {{0, 0, 1, 0}, {0, 9, 1, 0}, {0, 10, 0, 0}, {1, 0, 0, 0}};
    for (const Case& c : skip) {
        SCOPED_TRACE(testing::Message() << "skip " << c.chapter << ":" << c.index);
        EXPECT_EQ(Sends([&] { EventReportManager::OnGameSkip(c.chapter, c.index); }), c.first);
        EXPECT_EQ(Sends([&] { EventReportManager::OnGameSkip(c.chapter, c.index); }), c.later);
    }
}

TEST_F(EventReportTest, ReplayAndVideoButtonMilestones) {
    struct Case {
        int chapter, index;
        size_t first, later;
    };
    // A replay can send two identifiers: one for the first time only and one for every time.
    // Indices 0 to 4 have both, hence 2 and then 1. Indices 6 and 14 have only the repeating one,
    // hence 1 and 1. Index 5 lies in a gap and 15 past the end, so they send nothing.
    const Case replay[] = {{0, 3, 2, 1}, {0, 0, 2, 1},  {0, 6, 1, 1}, {0, 14, 1, 1},
                           {0, 5, 0, 0}, {0, 15, 0, 0}, {1, 3, 0, 0}};
    for (const Case& c : replay) {
        SCOPED_TRACE(testing::Message() << "replay " << c.chapter << ":" << c.index);
        EXPECT_EQ(Sends([&] { EventReportManager::OnReplayEvent(c.chapter, c.index); }), c.first);
        EXPECT_EQ(Sends([&] { EventReportManager::OnReplayEvent(c.chapter, c.index); }), c.later);
    }
    // The replays above already sent identifiers, so only the entries from this position on belong
    // to the button clicks.
    auto before = AdjustCount();
    EventReportManager::OnClickVideo();
    EventReportManager::OnClickVideo();
    auto sent = Adjusted();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()),
              (std::vector<std::string>{ids._videoButtonFirst, ids._videoButtonEvery, ids._videoButtonEvery}));
}

TEST_F(EventReportTest, PaidOutVideosAreCountedAtTheListedNumbers) {
    // Numbers of paid videos, counted from 1. The record's keys count from 0, so the 17th video is
    // found under key 16. The loop runs to 61 to show that nothing extra follows the last number.
    const std::set<int> marked = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 17, 20, 25, 30, 40, 50, 60};
    for (int video = 1; video <= 61; ++video) {
        SCOPED_TRACE(video);
        size_t before = AdjustCount();
        EventReportManager::OnAdEvent("ad_rewarded");
        auto sent = Adjusted();
        ASSERT_EQ(AdjustCount() - before, marked.count(video) ? 2u : 1u);
        // The general reward identifier is sent first and the one for the count second, which is
        // why one is read at the old end of the list and the other at the new end.
        EXPECT_EQ(sent[before], ids._adRewarded);
        if (marked.count(video)) {
            EXPECT_EQ(sent.back(), ids._rewardedCount.at(std::to_string(video - 1)));
        }
    }
    // The counter goes on after the last milestone, and the events below, which are no rewards,
    // send nothing.
    EXPECT_EQ(database::UIData::GetEventCount(EventReportManager::kRewardedCountKey), 61);
    EXPECT_EQ(Sends([] { EventReportManager::OnAdEvent("ad_close"); }), 0u);
    EXPECT_EQ(Sends([] { EventReportManager::OnAdEvent(""); }), 0u);
}

TEST_F(EventReportTest, MilestonesAndTheVideoCountSurviveARestart) {
    // Uses up a pass, a skip, a first replay, a first button click and five videos, so that after
    // the restart only repeating identifiers and the sixth video's count are left to send.
    EventReportManager::OnGamePass(1, 0);
    EventReportManager::OnGameSkip(0, 2);
    EventReportManager::OnReplayEvent(0, 1);
    EventReportManager::OnClickVideo();
    for (int i = 0; i < 5; ++i) EventReportManager::OnAdEvent("ad_rewarded");
    Restart();
    const size_t before = AdjustCount();
    EventReportManager::OnGamePass(1, 0);
    EventReportManager::OnGameSkip(0, 2);
    EventReportManager::OnReplayEvent(0, 1);
    EventReportManager::OnClickVideo();
    EventReportManager::OnAdEvent("ad_rewarded");  // the 6th of the installation
    auto sent = Adjusted();
    // The pass and the skip stay silent, replay and button send only their repeating identifier,
    // and the sixth video adds the count under key 5.
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()),
              (std::vector<std::string>{ids._replayPlotEvery.at("1"), ids._videoButtonEvery, ids._adRewarded,
                                        ids._rewardedCount.at("5")}));
}

// Each table has an identifier exactly where a milestone is defined, and identifiers are distinct.
TEST_F(EventReportTest, TheShippedIdentifiersCoverEveryMilestone) {
    // Keys become numbers so that they compare with the ranges below; a key that does not start
    // with a number throws and fails the test.
    auto keys = [](const std::map<std::string, std::string>& t) {
        std::set<int> out;
        for (auto& [k, v] : t) out.insert(std::stoi(k));
        return out;
    };
    // Both ends are included, and extra is a copy that doubles as the result: range(0, 9, {14})
    // gives 0 to 9 and 14.
    auto range = [](int from, int to, std::set<int> extra = {}) {
        for (int i = from; i <= to; ++i) extra.insert(i);
        return extra;
    };
    EXPECT_EQ(keys(ids._passBrain), range(0, 9, {14, 19, 24, 29}));
    EXPECT_EQ(keys(ids._passPlot), range(0, 19));
    EXPECT_EQ(keys(ids._skipPlot), range(0, 9));
    EXPECT_EQ(keys(ids._replayPlotFirst), range(0, 4));
    EXPECT_EQ(keys(ids._replayPlotEvery), range(0, 4, {6, 8, 11, 14}));
    EXPECT_EQ(keys(ids._rewardedCount), range(0, 5, {7, 9, 11, 13, 16, 19, 24, 29, 39, 49, 59}));
    // The set drops repeats while n counts every insertion, so the two sizes match only when no
    // identifier is used twice, even across different tables.
    std::set<std::string> all;
    size_t n = 0;
    for (auto* t : {&ids._passBrain, &ids._passPlot, &ids._skipPlot, &ids._replayPlotFirst, &ids._replayPlotEvery,
                    &ids._rewardedCount})
        for (auto& [k, v] : *t) all.insert(v), ++n;
    for (auto* s : {&ids._videoButtonFirst, &ids._videoButtonEvery, &ids._adShow, &ids._adRewarded, &ids._interstitialShow})
        all.insert(*s), ++n;
    EXPECT_EQ(all.size(), n) << "identifiers are distinct";
    EXPECT_EQ(LogCount("-------EventReport"), 0) << "every identifier is well formed";
}

TEST_F(EventReportTest, ABrokenIdentifierIsDroppedWithALineAndItsMilestoneIsNotSent) {
    Asset::AttributionIdAsset broken = ids;
    // One entry has a malformed value and the next a key that is no number, so each must be
    // dropped with a line of its own: two in all.
    broken._passBrain["3"] = "ABC-12";
    broken._passBrain["x"] = "abc123";
    EventReportManager::SetIds(broken);
    EXPECT_EQ(LogCount("-------EventReport"), 2);
    EXPECT_EQ(Sends([] { EventReportManager::OnGamePass(1, 3); }), 0u);
    // The mark stands for an identifier that was sent, so a milestone whose identifier was dropped
    // must stay unmarked.
    EXPECT_FALSE(database::UIData::IsReportEvent(EventReportManager::PassKey(1, 3)));
}

}  // namespace
