#pragma once
// The keys and values of the JSON messages the phone side sends back, e.g.
// {"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"}.
#include <string>

namespace Torvane::NativeBridge {

struct ProtocolConstant {
    // The video tag of the request the message answers.
    static inline const std::string KEY_ONLY_TAG = "onlyTag";
    // What happened to the advert.
    static inline const std::string KEY_AD_EVENT = "ad_event";

    static inline const std::string AD_SHOW = "ad_show";
    static inline const std::string AD_CLOSE = "ad_close";
    static inline const std::string AD_ON_CLICK = "ad_click";
    // Only this event grants a reward.
    static inline const std::string AD_REWARDED = "ad_rewarded";
    static inline const std::string INTERSTITIAL_SHOW = "interstitial_show";

    static bool IsAdEvent(const std::string& v) {
        return v == AD_SHOW || v == AD_CLOSE || v == AD_ON_CLICK || v == AD_REWARDED || v == INTERSTITIAL_SHOW;
    }
};

}  // namespace Torvane::NativeBridge
