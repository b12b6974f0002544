#pragma once
// Hands the tag of a paid-out rewarded video to every registered listener, in registration
// order; each listener acts only on its own tag. Listeners must not register or unregister from
// inside the callback.
#include <string>
#include <vector>

#include "ui/registry/IVideoRewarded.h"

namespace Torvane::HomeUI {

class MessageManager {
public:
    static void AddVideoRewardedCallback(IVideoRewarded* callback);
    static void RemoveVideoRewardedCallback(IVideoRewarded* callback);
    static void OnCallBackVideoRewarded(const std::string& onlyTag);
    static size_t ListenerCount() { return _onVideoRewardedCallbacks.size(); }
    static void Reset() { _onVideoRewardedCallbacks.clear(); }

private:
    static inline std::vector<IVideoRewarded*> _onVideoRewardedCallbacks;
};

}  // namespace Torvane::HomeUI
