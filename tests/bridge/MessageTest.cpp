/*
 * Feeds text to NativeBridgeManager::OnReceiveMessage and watches the places a message can reach:
 * the video listeners, the attribution channel and the log. Well-formed adverts must produce
 * exactly the listed tags and identifiers, and malformed text must end in one dropped line and
 * nothing else. A last test sends a large number of random and altered messages, looking only for
 * exceptions and for tags that should not get through.
 */
#include <algorithm>
#include <random>

#include "tests/bridge/BridgeFixture.h"
#include "ui/registry/VideoTag.h"

using namespace Torvane;
using NativeBridge::NativeBridgeManager;

namespace {

class MessageTest : public Torvane::Test::BridgeFixture {
protected:
    void SetUp() override {
        // The base resets MessageManager, so the listener can only be added afterwards; the other
        // way round it would be lost.
        BridgeFixture::SetUp();
        HomeUI::MessageManager::AddVideoRewardedCallback(&heard);
    }
    void TearDown() override {
        // Unregistered while the listener is still alive, since the registry knows it only by
        // address.
        HomeUI::MessageManager::RemoveVideoRewardedCallback(&heard);
        BridgeFixture::TearDown();
    }
    Torvane::Test::HeardVideos heard;
};

TEST_F(MessageTest, AdvertEventsReportAndOnlyARewardPays) {
    const auto ids = Torvane::Test::ShippedIds();
    struct Case {
        const char* message;
        std::vector<std::string> rewarded;
        std::vector<std::string> adjusted;
    };
    // Rows share one saved video count, so their order matters: the first accepted reward sends
    // the count under key 0 and the second the one under key 1. The last two rows are well formed
    // but carry tags that earn nothing, so they are neither paid nor reported, yet not logged as
    // dropped either.
    const Case cases[] = {
        {R"({"onlyTag":"tag_game_Tip","ad_event":"ad_show"})", {}, {ids._adShow}},
        {R"({"onlyTag":"tag_game_Tip","ad_event":"ad_click"})", {}, {}},
        {R"({"onlyTag":"tag_game_Tip","ad_event":"ad_close"})", {}, {}},
        {R"({"onlyTag":"tag_over_interstitial","ad_event":"interstitial_show"})", {}, {ids._interstitialShow}},
        {R"({"onlyTag":"tag_skip_level","ad_event":"ad_rewarded"})",
         {"tag_skip_level"},
         {ids._adRewarded, ids._rewardedCount.at("0")}},
        // Later properties of one name replace earlier ones; other properties are ignored.
        {R"({"onlyTag":"test","ad_event":"ad_show","onlyTag":"tag_store_Tip","ad_event":"ad_rewarded","x":[1,{}]})",
         {"tag_store_Tip"},
         {ids._adRewarded, ids._rewardedCount.at("1")}},
        {R"({"onlyTag":"test","ad_event":"ad_rewarded"})", {}, {}},
        {R"({"onlyTag":"someone_else","ad_event":"ad_rewarded"})", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        size_t adjustBefore = AdjustCount();
        // The listener can be emptied for each row, but the call log cannot, so identifiers are
        // compared from the old end of the list onwards.
        heard.tags.clear();
        int linesBefore = LogCount("-------OnReceiveMessage");
        NativeBridgeManager::OnReceiveMessage(c.message);
        EXPECT_EQ(heard.tags, c.rewarded);
        auto adjusted = Adjusted();
        EXPECT_EQ(std::vector<std::string>(adjusted.begin() + static_cast<long>(adjustBefore), adjusted.end()), c.adjusted);
        EXPECT_EQ(LogCount("-------OnReceiveMessage") - linesBefore, 2) << "the message and its tag";
        // Counted over the whole test so far and not per row, so a single dropped line makes every
        // later row fail too.
        EXPECT_EQ(LogCount("-------OnReceiveMessage :  dropped"), 0);
    }
}

TEST_F(MessageTest, MalformedMessagesAreDroppedWithOneLine) {
    // Valid JSON in every other respect: the padding alone already has the maximum size, so the
    // text around it pushes the message over the limit.
    const std::string oversized = R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded","pad":")" +
                                  std::string(NativeBridgeManager::kMaxMessageBytes, 'x') + "\"}";
    // Brackets that match, 1500 deep, so that depth is what the reader objects to and not a
    // missing end.
    const std::string deep = std::string(1500, '[') + std::string(1500, ']');
    // A well-formed advert whose extra property nests past the reader's limit is refused like
    // any file that deep, with or without a byte-order mark.
    const std::string deepInside = R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded","x":)" + deep + "}";
    // The rows move from broken syntax and trailing text, through wrong root types, to missing or
    // mistyped fields and event names that differ by case or a space. The row with a zero byte is
    // joined from strings, because a plain literal would end at that byte.
    const std::string cases[] = {
        "",
        "   ",
        "not json",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded")",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"}x)",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"}{"onlyTag":"tag_game_Tip"})",
        "[]",
        R"("tag_game_Tip")",
        "null",
        "{}",
        R"({"onlyTag":5,"ad_event":"ad_rewarded"})",
        R"({"onlyTag":null,"ad_event":"ad_rewarded"})",
        R"({"onlyTag":["tag_game_Tip"],"ad_event":"ad_rewarded"})",
        R"({"onlyTag":{"tag":"tag_game_Tip"},"ad_event":"ad_rewarded"})",
        R"({"ad_event":"ad_rewarded"})",
        R"({"onlyTag":"tag_game_Tip"})",
        R"({"onlyTag":"tag_game_Tip","ad_event":1})",
        R"({"onlyTag":"tag_game_Tip","ad_event":true})",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_explode"})",
        R"({"onlyTag":"tag_game_Tip","ad_event":"AD_REWARDED"})",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded "})",
        std::string(R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded)") + '\0' + "\"}",
        std::string(R"({"onlyTag":"tag_game_Tip)") + "\xff\xfe" + R"(","ad_event":"ad_rewarded"})",
        oversized,
        deep,
        deepInside,
        "\xEF\xBB\xBF" + deepInside,
    };
    for (const std::string& m : cases) {
        // Only the first 80 bytes are shown, in printable form, since some rows are very long and
        // others hold raw bytes.
        SCOPED_TRACE(testing::PrintToString(m.substr(0, 80)));
        int dropsBefore = LogCount("-------OnReceiveMessage :  dropped");
        EXPECT_NO_THROW(NativeBridgeManager::OnReceiveMessage(m));
        // Exactly one line per message: none would hide the loss, and two would mean that it was
        // refused twice.
        EXPECT_EQ(LogCount("-------OnReceiveMessage :  dropped") - dropsBefore, 1);
        EXPECT_TRUE(heard.tags.empty());
    }
    EXPECT_EQ(AdjustCount(), 0u) << "a dropped message reports nothing";
    // The three are the bare nested array and the advert with the nested property, once without
    // and once with the byte-order mark.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("nests deeper than") != l.npos; }), 3)
        << "the nesting limit names itself as the reason";
    // Some rows are thousands of bytes long or more, so this holds only if the quoted text is cut
    // before it is logged.
    for (const std::string& l : log) EXPECT_LT(l.size(), 400u) << "log lines of outside text stay short";
}

// Mutations of real messages and random bytes: nothing throws, and only real advert tags are
// ever handed to the listeners.
TEST_F(MessageTest, RandomAndMutatedMessagesNeverCrash) {
    // The last seed has no event and an unpaid tag, so edits also start from a message that is
    // already incomplete.
    const std::vector<std::string> seeds = {
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"})",
        R"({"onlyTag":"tag_over_interstitial","ad_event":"interstitial_show"})",
        R"({"onlyTag":"tag_skip_Tip","ad_event":"ad_show"})",
        R"({"onlyTag":"test"})",
    };
    // Mixes JSON punctuation, digits and letters from the real words with control bytes and bytes
    // that are not valid UTF-8 on their own, so that edits can hit both the syntax and the
    // encoding.
    const std::string alphabet = "{}[]\":,\\ 0123456789.-eEtrufalsn_ad_rewarded\x01\x7f\xc3\xa9\xff";
    // A fixed seed repeats the same messages on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(1225);
    // Gives an index from 0 to n - 1. n must not be 0, as the subtraction would wrap round to a
    // huge range.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Twenty thousand messages need no log of their own.
    Util::LogUtil::_isDebug = false;
    // TearDown closes the call log again and turns the debug switch back on, so neither is
    // restored here.
    NativeBridge::BridgeCallLog::Close();
    for (int i = 0; i < 20000; ++i) {
        std::string m;
        // Every fifth message, 4000 in all, is up to 63 random characters; the other 16000 are
        // seeds with one to four edits.
        if (i % 5 == 0) {
            size_t n = pick(64);
            for (size_t k = 0; k < n; ++k) m += alphabet[pick(alphabet.size())];
        } else {
            m = seeds[pick(seeds.size())];
            // An erase can leave nothing behind, so emptiness is checked before each edit picks a
            // position.
            for (size_t edits = 1 + pick(4); edits > 0 && !m.empty(); --edits) {
                size_t at = pick(m.size());
                switch (pick(4)) {
                    case 0: m.erase(at, 1 + pick(4)); break;
                    case 1: m.insert(at, 1, alphabet[pick(alphabet.size())]); break;
                    case 2: m[at] = alphabet[pick(alphabet.size())]; break;
                    // Inserts a copy of the message's own tail, which yields repeated properties
                    // and surplus closing brackets.
                    case 3: m.insert(at, m.substr(pick(m.size()))); break;
                }
            }
        }
        ASSERT_NO_THROW(NativeBridgeManager::OnReceiveMessage(m)) << m;
    }
    const std::vector<std::string> tags = {HomeUI::VideoTag::TagGameTip,          HomeUI::VideoTag::TagStoreTip,
                                           HomeUI::VideoTag::TagSkipTip,          HomeUI::VideoTag::TagSkipLevel,
                                           HomeUI::VideoTag::TagOverInterstitial, HomeUI::VideoTag::TagChapterSupport};
    // The tags gathered over all rounds are checked together. The tag test, though used in a seed,
    // is not in the list and so must never be handed out.
    for (const std::string& t : heard.tags) EXPECT_NE(std::find(tags.begin(), tags.end(), t), tags.end()) << t;
}

}  // namespace
