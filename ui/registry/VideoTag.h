#pragma once
// Tags of rewarded videos and interstitials; the native side's answer carries the tag back and
// each listener acts only on its own.
#include <string>

namespace Torvane::HomeUI {

struct VideoTag {
    static inline const std::string TagGameTip = "tag_game_Tip";
    static inline const std::string TagStoreTip = "tag_store_Tip";
    static inline const std::string TagSkipTip = "tag_skip_Tip";
    static inline const std::string TagSkipLevel = "tag_skip_level";
    static inline const std::string TagOverInterstitial = "tag_over_interstitial";
    static inline const std::string TagChapterSupport = "chapter_support_tag";
};

}  // namespace Torvane::HomeUI
