#pragma once
// The game's side of the phone's native bridge (adverts, analytics channels, rating, A/B flags,
// device answers). Off the phone every call returns a fixed answer and a rewarded video pays out
// at once, so the whole game runs on the desktop and in tests.
#include <string>

#include "engine/core/Component.h"

namespace Torvane::NativeBridge {

class NativeBridgeManager : public Engine::Component {
public:
    // At the main UI's creation: off the phone, saves play chapter 0.
    static void InitBridge();
    static bool IsDebug() { return true; }
    static void OnGameShowResult() {}
    static void ClickBack() {}
    static void ShowBanner(const std::string& areaId, const std::string& sceneId, const std::string& pos);
    static void CloseBanner();
    // Off the phone there is no banner; desktop runs and tests may stand one in (height in pixels).
    static bool IsShowBanner() { return desktopBannerHeight_ > 0; }
    static int GetBannerHeight() { return desktopBannerHeight_; }
    static void SetDesktopBanner(int heightPixels) { desktopBannerHeight_ = heightPixels > 0 ? heightPixels : 0; }
    static int GetSafeHeight() { return 0; }
    static void ShowInterstitial(const std::string& tag, const std::string& areaId, const std::string& sceneId,
                                 const std::string& pos);
    // Off the phone the reward is delivered before this returns.
    static void ShowVideo(const std::string& tag, const std::string& adId, const std::string& areaId,
                          const std::string& sceneId, const std::string& pos);
    static bool HasVideo() { return true; }
    static void ShowRate() {}
    static void ShowFeedback() {}
    static void ShowToast(const std::string&) {}
    static std::string GetAppVersionName() { return "0.0.1"; }
    static std::string GetABTestFlag(const std::string&) { return "a"; }
    // Off the phone a crash report becomes an error line of the game's log.
    static void SendLogException(const std::string& msg);

private:
    static inline int desktopBannerHeight_ = 0;
};

}  // namespace Torvane::NativeBridge
