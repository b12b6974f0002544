#pragma once
#include <string>

namespace Torvane::HomeUI {

// Told when a rewarded video requested with `onlyTag` has paid out.
class IVideoRewarded {
public:
    virtual ~IVideoRewarded() = default;
    virtual void OnVideoRewardedCallback(const std::string& onlyTag) = 0;
};

}  // namespace Torvane::HomeUI
