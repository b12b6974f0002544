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
    for (IVideoRewarded* l : _onVideoRewardedCallbacks) l->OnVideoRewardedCallback(onlyTag);
}

}  // namespace Torvane::HomeUI
