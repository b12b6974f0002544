#pragma once
// Turns game happenings into analytics and hands them to the native bridge: level progress,
// button presses and advert offers go to the event channel (kestoEvent, key-value payloads);
// milestones go to the attribution channel (Adjust, bare identifiers from AttributionIdAsset),
// most of them once per installation, guarded by saved markers. Nothing is confirmed or retried.
// Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "bridge/AttributionIdAsset.h"
#include "game/catalogue/LevelInfo.h"

namespace Torvane::NativeBridge {

class EventReportManager {
public:
    static inline const std::string kIdsKey = "Assets/Modules/Config/AttributionIdAsset.asset";

    // Level-event flags, indexed by value: 0 "normal", 1 "skip", 2 "tip", 3 "tip/skip".
    static const char* FlagName(int flags);

    // Level progress on the event channel: "area_id" "Game", "scene_id", "pos" (index + 1),
    // "flags", "time_cost" (`costTime` milliseconds as whole seconds, truncated). Chapter -1 gives
    // the scene id "-1"; index -1 the position "-1".
    static void OnGameEvent(const std::string& gameState, int flags, int chapter, int index,
                            const Bean::LevelInfo& levelInfo, int64_t costTime);
    // "button_click": "area_id", "scene_id", "pos", "button_id".
    static void OnButtonEvent(const std::string& area_id, const std::string& buttonId, int chapter, int index);
    // "ad_btnshow", when a video offer becomes visible: "area_id", "scene_id", "ad_type" "video",
    // "flags" "has_ad" / "no_ad", "pos", "ad_id".
    static void OnAdButtonEvent(const std::string& area_id, const std::string& ad_id, bool hasVideo, int chapter, int index);

    // Milestones on the attribution channel.
    static void OnGamePass(int chapter, int index);     // first win, per installation
    static void OnGameSkip(int chapter, int index);     // first skip, per installation
    static void OnReplayEvent(int chapter, int index);  // first and every replay
    static void OnClickVideo();                         // a button that asks for a video
    static void OnAdEvent(const std::string& adEvent);  // every advert event of the phone
    static void OnInterstitialEvent();

    // Saved once-markers.
    static std::string PassKey(int chapter, int index);
    static std::string ReplayKey(int chapter, int index);
    static std::string SkipKey(int chapter, int index);
    static inline const std::string kVideoButtonKey = "event_ad_click_btn";
    // The saved count of paid-out rewarded videos.
    static inline const std::string kRewardedCountKey = "event_ad_ad_rewarded";

    // Reads the identifiers from the content (at the bridge's initialisation). A missing or broken
    // record is logged; milestones without an identifier are then not sent.
    static void LoadIds();
    // Uses `ids` instead (tests). Entries whose key is not a decimal index or whose identifier is
    // not six lower-case letters or digits are dropped with a log line.
    static void SetIds(const Asset::AttributionIdAsset& ids);
    static bool HasIds() { return loaded_; }
    static void ResetIds();

private:
    using Table = std::map<int, std::string>;
    struct Ids {
        Table passBrain, passPlot, skipPlot, replayPlotFirst, replayPlotEvery, rewardedCount;
        std::string videoButtonFirst, videoButtonEvery, adShow, adRewarded, interstitialShow;
    };
    static void Send(const std::string& id);
    // Sends the identifier of `index` once, guarded by `key`; false when the table has none.
    static bool SendOnce(const Table& table, int index, const std::string& key);

    static inline Ids ids_;
    static inline bool loaded_ = false;
};

}  // namespace Torvane::NativeBridge
