#include "bridge/NativeBridgeManager.h"

#include "bridge/LogUtil.h"
#include "data/UIData.h"
#include "ui/registry/MessageManager.h"

namespace Torvane::NativeBridge {

void NativeBridgeManager::InitBridge() {
    database::UIData::UpPlayChapter(0);
    OnGameShowResult();
}

void NativeBridgeManager::ShowBanner(const std::string&, const std::string&, const std::string&) {}
void NativeBridgeManager::CloseBanner() {}
void NativeBridgeManager::ShowInterstitial(const std::string&, const std::string&, const std::string&, const std::string&) {}

void NativeBridgeManager::ShowVideo(const std::string& tag, const std::string&, const std::string&, const std::string&,
                                    const std::string&) {
    HomeUI::MessageManager::OnCallBackVideoRewarded(tag);
}

void NativeBridgeManager::SendLogException(const std::string& msg) { Util::LogUtil::LogError("SendLogException", msg); }

}  // namespace Torvane::NativeBridge
