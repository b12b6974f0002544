#pragma once
// The attribution service's event identifiers ("Assets/Modules/Config/AttributionIdAsset.asset"):
// configuration of the service account, so they live in content, never in code. Each table maps
// a level index (or, for rewarded videos, the number paid out before) written as decimal text
// to a six-character identifier of lower-case letters and digits. A milestone exists exactly
// where its table has an entry.
#include <map>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Torvane::Asset {

struct AttributionIdAsset {
    std::map<std::string, std::string> _passBrain;        // first win of a Brain level
    std::map<std::string, std::string> _passPlot;         // first win of a Plot level
    std::map<std::string, std::string> _skipPlot;         // first skip of a Plot level
    std::map<std::string, std::string> _replayPlotFirst;  // first replay of a Plot level
    std::map<std::string, std::string> _replayPlotEvery;  // every replay of a Plot level
    std::map<std::string, std::string> _rewardedCount;    // the (n + 1)th paid-out video
    std::string _videoButtonFirst;                        // first press of any video button
    std::string _videoButtonEvery;                        // every press of one
    std::string _adShow;                                  // an advert on screen
    std::string _adRewarded;                              // a rewarded video paid out
    std::string _interstitialShow;                        // an interstitial on screen

    static void Reflect(Engine::Reflector<AttributionIdAsset>& r) {
        r.Field("_passBrain", &AttributionIdAsset::_passBrain);
        r.Field("_passPlot", &AttributionIdAsset::_passPlot);
        r.Field("_skipPlot", &AttributionIdAsset::_skipPlot);
        r.Field("_replayPlotFirst", &AttributionIdAsset::_replayPlotFirst);
        r.Field("_replayPlotEvery", &AttributionIdAsset::_replayPlotEvery);
        r.Field("_rewardedCount", &AttributionIdAsset::_rewardedCount);
        r.Field("_videoButtonFirst", &AttributionIdAsset::_videoButtonFirst);
        r.Field("_videoButtonEvery", &AttributionIdAsset::_videoButtonEvery);
        r.Field("_adShow", &AttributionIdAsset::_adShow);
        r.Field("_adRewarded", &AttributionIdAsset::_adRewarded);
        r.Field("_interstitialShow", &AttributionIdAsset::_interstitialShow);
    }
};

}  // namespace Torvane::Asset
