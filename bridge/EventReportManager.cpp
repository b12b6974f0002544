/*
 * Feeds two outgoing channels of the native bridge. Calls about play, buttons and advert offers
 * become key-value payloads for kestoEvent straight away and change no state here. Milestone calls
 * look up an identifier in the static ids_, which LoadIds or SetIds must have filled first, and
 * pass it through Send to Adjust. One-time milestones also consult a saved marker in UIData, and
 * the rewarded-video count is kept there too. With ids_ empty, lookups find nothing and no
 * identifier goes out.
 */
#include "bridge/EventReportManager.h"

#include <algorithm>
#include <charconv>

#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "bridge/ProtocolConstant.h"
#include "data/UIData.h"
#include "engine/assets/AssetStore.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/ChapterId.h"
#include "ui/registry/LevelLabel.h"

namespace Torvane::NativeBridge {

using Config::ChapterId;
using database::UIData;
using HomeUI::LevelLabel;

namespace {

const char* kLogTag = "EventReport";

bool IsIdentifier(const std::string& id) {
    return id.size() == 6 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A rejected identifier becomes an empty string, which ReadTable drops and Send ignores, so one
// bad entry costs only its own milestone.
std::string Checked(const std::string& id, const std::string& where) {
    if (IsIdentifier(id)) return id;
    Util::LogUtil::LogError(kLogTag,
                            "the attribution id of " + where + " is not six lower-case letters or digits: \"" + id + "\"");
    return {};
}

std::map<int, std::string> ReadTable(const std::map<std::string, std::string>& in, const std::string& name) {
    std::map<int, std::string> out;
    for (const auto& [key, id] : in) {
        int index = -1;
        auto r = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key has to be a number: "12a" stops parsing at the a and is refused, as are an
        // empty key and "-1". "07" and "7" both give 7, and the later one in map order, "7", wins.
        if (r.ec != std::errc() || r.ptr != key.data() + key.size() || index < 0) {
            Util::LogUtil::LogError(kLogTag, name + ": \"" + key + "\" is not a level index or count");
            continue;
        }
        std::string checked = Checked(id, name + "[" + key + "]");
        if (!checked.empty()) out[index] = checked;
    }
    return out;
}

// The pass key for chapter 2, index 14 ends in "2_14"; the underscore keeps chapter 1, index 23
// apart from chapter 12, index 3. Keys are saved, so changing the format would let milestones
// already reported go out again.
std::string Keyed(const char* pattern, int chapter, int index) {
    return std::string(pattern) + std::to_string(chapter) + "_" + std::to_string(index);
}

}  // namespace

const char* EventReportManager::FlagName(int flags) {
    static const char* const names[] = {"normal", "skip", "tip", "tip/skip"};
    return flags >= 0 && flags < 4 ? names[flags] : names[0];
}

std::string EventReportManager::PassKey(int chapter, int index) { return Keyed("event_game_pass_", chapter, index); }
std::string EventReportManager::ReplayKey(int chapter, int index) { return Keyed("event_game_replay_", chapter, index); }
std::string EventReportManager::SkipKey(int chapter, int index) { return Keyed("event_game_skip_", chapter, index); }

// --- Event channel ---

void EventReportManager::OnGameEvent(const std::string& gameState, int flags, int chapter, int index,
                                     const Bean::LevelInfo& levelInfo, int64_t costTime) {
    // A wall clock set back during play must not report a negative play time.
    const int64_t seconds = std::max<int64_t>(costTime, 0) / 1000;
    // Chapter -1 takes the fixed NoLevel scene id, so levelInfo is not read in that case. A
    // costTime of 59999 ms is sent as 59, a negative one as 0.
    NativeBridgeManager::kestoEvent(
        gameState, {"area_id", "Game", "scene_id", chapter == -1 ? LevelLabel::NoLevel : LevelLabel::SceneId(levelInfo),
                    "pos", LevelLabel::PositionTextAt(index), "flags", FlagName(flags), "time_cost", seconds});
}

void EventReportManager::OnButtonEvent(const std::string& area_id, const std::string& buttonId, int chapter, int index) {
    NativeBridgeManager::kestoEvent("button_click", {"area_id", area_id, "scene_id", LevelLabel::SceneIdAt(chapter, index),
                                                     "pos", LevelLabel::PositionTextAt(index), "button_id", buttonId});
}

void EventReportManager::OnAdButtonEvent(const std::string& area_id, const std::string& ad_id, bool hasVideo, int chapter,
                                         int index) {
    NativeBridgeManager::kestoEvent(
        "ad_btnshow", {"area_id", area_id, "scene_id", LevelLabel::SceneIdAt(chapter, index), "ad_type", "video", "flags",
                       hasVideo ? "has_ad" : "no_ad", "pos", LevelLabel::PositionTextAt(index), "ad_id", ad_id});
}

// --- Attribution channel ---

void EventReportManager::Send(const std::string& id) {
    if (!id.empty()) NativeBridgeManager::Adjust(id);
}

bool EventReportManager::SendOnce(const Table& table, int index, const std::string& key) {
    auto it = table.find(index);
    // Leaves before the marker is touched, so a milestone that gains an identifier in later
    // content can still be sent. The true returned below means only that an entry exists, even if
    // it went out earlier.
    if (it == table.end()) return false;
    if (!UIData::IsReportEvent(key)) {
        Send(it->second);
        UIData::SetEventReport(key);
    }
    return true;
}

void EventReportManager::OnGamePass(int chapter, int index) {
    if (chapter == ChapterId::BRAIN)
        SendOnce(ids_.passBrain, index, PassKey(chapter, index));
    else if (chapter == ChapterId::PLOT)
        SendOnce(ids_.passPlot, index, PassKey(chapter, index));
}

void EventReportManager::OnGameSkip(int chapter, int index) {
    if (chapter == ChapterId::PLOT) SendOnce(ids_.skipPlot, index, SkipKey(chapter, index));
}

void EventReportManager::OnReplayEvent(int chapter, int index) {
    if (chapter != ChapterId::PLOT) return;
    // The first replay of a level listed in both tables sends two identifiers, the one-time one
    // before the repeating one; later replays send just the second.
    SendOnce(ids_.replayPlotFirst, index, ReplayKey(chapter, index));
    if (auto it = ids_.replayPlotEvery.find(index); it != ids_.replayPlotEvery.end()) Send(it->second);
}

void EventReportManager::OnClickVideo() {
    if (!UIData::IsReportEvent(kVideoButtonKey)) {
        Send(ids_.videoButtonFirst);
        UIData::SetEventReport(kVideoButtonKey);
    }
    Send(ids_.videoButtonEvery);
}

void EventReportManager::OnAdEvent(const std::string& adEvent) {
    if (adEvent == ProtocolConstant::AD_SHOW) {
        Send(ids_.adShow);
    } else if (adEvent == ProtocolConstant::AD_REWARDED) {
        Send(ids_.adRewarded);
        // n is the count before this payout: with 4 saved, entry 4 is looked up, the fifth video,
        // and 5 is stored. The count rises even without an entry, so later milestones keep their
        // place.
        const int32_t n = UIData::GetEventCount(kRewardedCountKey);
        if (auto it = ids_.rewardedCount.find(n); it != ids_.rewardedCount.end()) Send(it->second);
        UIData::SaveEventCount(kRewardedCountKey, n + 1);
    }
}

void EventReportManager::OnInterstitialEvent() { Send(ids_.interstitialShow); }

// --- Identifiers ---

void EventReportManager::SetIds(const Asset::AttributionIdAsset& a) {
    // Every field is overwritten, so nothing from an earlier set survives; loaded_ becomes true
    // even when entries were rejected.
    ids_.passBrain = ReadTable(a._passBrain, "_passBrain");
    ids_.passPlot = ReadTable(a._passPlot, "_passPlot");
    ids_.skipPlot = ReadTable(a._skipPlot, "_skipPlot");
    ids_.replayPlotFirst = ReadTable(a._replayPlotFirst, "_replayPlotFirst");
    ids_.replayPlotEvery = ReadTable(a._replayPlotEvery, "_replayPlotEvery");
    ids_.rewardedCount = ReadTable(a._rewardedCount, "_rewardedCount");
    ids_.videoButtonFirst = Checked(a._videoButtonFirst, "_videoButtonFirst");
    ids_.videoButtonEvery = Checked(a._videoButtonEvery, "_videoButtonEvery");
    ids_.adShow = Checked(a._adShow, "_adShow");
    ids_.adRewarded = Checked(a._adRewarded, "_adRewarded");
    ids_.interstitialShow = Checked(a._interstitialShow, "_interstitialShow");
    loaded_ = true;
}

void EventReportManager::LoadIds() {
    Engine::AssetStore* store = Engine::AssetStore::Current();
    // Without a store the current identifiers and loaded_ stay as they are, unlike a failed load,
    // which clears both.
    if (!store) return;
    try {
        SetIds(*store->LoadNow<Asset::AttributionIdAsset>(kIdsKey));
    } catch (const Engine::LoadError& e) {
        ResetIds();
        Util::LogUtil::LogError(kLogTag, "no attribution ids, milestones are not sent", e);
    }
}

void EventReportManager::ResetIds() {
    ids_ = {};
    loaded_ = false;
}

}  // namespace Torvane::NativeBridge
