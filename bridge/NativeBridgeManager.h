#pragma once
// The game's side of the phone's native bridge: adverts (banner, interstitial, rewarded video),
// the analytics channels, the store's rating and feedback screens, the remote A/B flag and a few
// device answers. Each static call is one static method of the Android bridge class, called by
// its Android name with its arguments in order (docs/android-bridge.md); the phone answers with
// JSON messages through OnReceiveMessage.
//
// Off the phone no call reaches anything: each returns a fixed answer and a rewarded video pays
// out at once, inside ShowVideo, so the whole game runs on the desktop and in tests. The desktop
// can be told how adverts behave instead (SetDesktopAds, `--ads`), and every call can be written
// to a file (BridgeCallLog, `--bridge-log`).
//
// Main thread only, except PostMessage.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/INativeBridgeClass.h"
#include "engine/core/Component.h"

namespace Torvane::NativeBridge {

// How the desktop's adverts behave.
enum class DesktopAds {
    Reward,   // a video is always there and pays out inside ShowVideo (the default)
    None,     // no video is ever available; ShowVideo does nothing
    Message,  // a video is there and is answered as a phone would: by JSON messages one frame later
};

// One value of an analytics payload: a text or a number, sent as its text.
struct EventValue {
    std::string text;
    EventValue(std::string s) : text(std::move(s)) {}
    EventValue(const char* s) : text(s) {}
    template <class I, class = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    EventValue(I v) : text(std::to_string(v)) {}
};

class NativeBridgeManager : public Engine::Component {
public:
    // Messages longer than this are dropped unread: the phone's messages are a few dozen bytes.
    static constexpr size_t kMaxMessageBytes = 4096;

    // At the main UI's creation. On the phone: creates the bridge handle, takes the debug switch
    // from the phone and, on a first start, makes the Brain chapter the shown and played one.
    // Off the phone: a first start saves play chapter 0. Then tells the phone the game is up.
    static void InitBridge();

    static bool IsDebug();
    static void OnGameShowResult();
    // The back key at the home screen; the phone decides what follows.
    static void ClickBack();
    static void ShowBanner(const std::string& areaId, const std::string& sceneId, const std::string& pos);
    static void CloseBanner();
    static bool IsShowBanner();
    // Banner height in pixels.
    static int32_t GetBannerHeight();
    static int32_t GetSafeHeight();
    static void ShowInterstitial(const std::string& tag, const std::string& areaId, const std::string& sceneId,
                                 const std::string& pos);
    // Asks for a rewarded video; its answer carries `tag` back. Off the phone with the default
    // adverts the reward reaches every listener before this returns.
    static void ShowVideo(const std::string& tag, const std::string& adId, const std::string& areaId,
                          const std::string& sceneId, const std::string& pos);
    static bool HasVideo();
    static void ShowRate();
    static void ShowFeedback();
    static void ShowToast(const std::string& msg);
    static std::string GetAppVersionName();
    static std::string GetABTestFlag(const std::string& testName);
    // Whatever its arguments, sends -1 and the levels passed over every catalogue chapter.
    static void SetCurrentPlayInfo(int32_t chapter, int32_t index);
    static void FirebaseEvent(const std::string& eventId, const std::string& key, const std::string& value);
    static void Umeng(const std::string& eventId, const std::string& key, const std::string& value);
    static void Umeng(const std::string& eventId);
    // The event channel: the values (keys and values alternating) go as one text, joined by ","
    // with no spaces and no escaping.
    static void kestoEvent(const std::string& eventId, const std::vector<EventValue>& values);
    // The attribution channel: one bare event identifier.
    static void Adjust(const std::string& eventId);
    // A crash report; off the phone an error line of the game's log instead.
    static void SendLogException(const std::string& msg);
    static void Test();

    // A JSON message from the phone side. Malformed, empty or oversized messages, a tag that is
    // not a string and an unknown advert event are dropped with one log line; nothing here
    // throws for any input. Only the listeners it rewards may (the engine's guard reports them).
    static void OnReceiveMessage(std::string_view value);
    static void OnAdEvent(const std::string& onlyTag, const std::string& adEvent);

    // Queues a message for the main thread's next frame; the one call any thread may make (the
    // phone's JNI entry lands here).
    static void PostMessage(std::string value);
    // Hands queued messages posted before this frame to OnReceiveMessage, each in its own guard.
    static void DeliverPendingMessages();
    static size_t PendingMessageCount();

    void Update() override;
    void OnDestroy() override;

    // --- Desktop and test settings ---
    static void SetDesktopAds(DesktopAds ads) { desktopAds_ = ads; }
    static DesktopAds GetDesktopAds() { return desktopAds_; }
    // Parses "reward", "none" or "message"; false for anything else.
    static bool ParseDesktopAds(const std::string& text, DesktopAds& out);
    // Off the phone there is no banner; desktop runs and tests may stand one in (height in pixels).
    static void SetDesktopBanner(int heightPixels) { desktopBannerHeight_ = heightPixels > 0 ? heightPixels : 0; }
    // Makes this run a phone's: InitBridge creates the handle with `factory`, and every call goes
    // to it. An empty factory makes it a desktop run again.
    using BridgeClassFactory = std::function<std::unique_ptr<INativeBridgeClass>()>;
    static void SetPhoneBridge(BridgeClassFactory factory);
    static bool OnPhone() { return static_cast<bool>(phoneFactory_); }
    static INativeBridgeClass* BridgeClass() { return bridgeClass.get(); }
    // Back to a fresh desktop run: no handle, default adverts, no banner, no queued messages.
    static void Reset();

private:
    // Every call comes here: the phone's answer, or `offPhone` off it; written to the call log.
    static BridgeAnswer Call(const std::string& method, std::vector<BridgeArg> args, BridgeAnswer offPhone = {});
    // The desktop's "message" adverts: the phone's answers to a request, for the next frame.
    static void QueueDesktopAnswer(const std::string& tag, const std::vector<std::string>& events);
    static void Drop(std::string_view why);

    struct Pending {
        std::string message;
        uint64_t postedFrame;  // delivered in a later frame than this
    };

    static inline std::unique_ptr<INativeBridgeClass> bridgeClass;
    static inline BridgeClassFactory phoneFactory_;
    static inline DesktopAds desktopAds_ = DesktopAds::Reward;
    static inline int desktopBannerHeight_ = 0;
    static inline std::mutex pendingMutex_;
    static inline std::vector<Pending> pending_;
};

}  // namespace Torvane::NativeBridge
