#include "ui/registry/MessageManager.h"

#include <algorithm>

namespace Torvane::HomeUI {

void MessageManager::AddVideoRewardedCallback(IVideoRewarded* callback) {
    auto& l = _onVideoRewardedCallbacks;
    if (callback && std::find(l.begin(), l.end(), callback) == l.end()) l.push_back(callback);
}

void MessageManager::RemoveVideoRewardedCallback(IVideoRewarded* callback) {
    std::erase(_onVideoRewardedCallbacks, callback);
}

void MessageManager::OnCallBackVideoRewarded(const std::string& onlyTag) {
    // A listener that acts on its tag may close its dialog at once, and so leave the list while
    // it is being walked: walk a copy, and skip whoever left meanwhile.
    const std::vector<IVideoRewarded*> listeners = _onVideoRewardedCallbacks;
    for (IVideoRewarded* l : listeners) {
        auto& now = _onVideoRewardedCallbacks;
        if (std::find(now.begin(), now.end(), l) != now.end()) l->OnVideoRewardedCallback(onlyTag);
    }
}

}  // namespace Torvane::HomeUI
