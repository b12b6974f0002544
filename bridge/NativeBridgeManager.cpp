/*
 * Turns each game request into one named call on the phone's bridge class, or a fixed desktop
 * answer, and turns the phone's JSON messages into rewards and event reports. Requests pass
 * through Call, which picks the answer and logs it. Messages go the other way: PostMessage or
 * QueueDesktopAnswer puts them in a queue under a mutex, Update empties it on the main thread,
 * OnReceiveMessage checks each one and OnAdEvent acts on it. The handle, factory and desktop
 * settings are static, so all callers share them; on the phone InitBridge must run before any
 * other request.
 */
#include "bridge/NativeBridgeManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bridge/BridgeCallLog.h"
#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "bridge/ProtocolConstant.h"
#include "data/UIData.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/ChapterId.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::NativeBridge {

using database::UIData;
using HomeUI::VideoTag;
using Util::LogUtil;

namespace {

const char* kTag = "OnReceiveMessage";

// Messages come from outside the game: what reaches the log is one line of bounded length.
std::string Printable(std::string_view v) {
    // The limit counts bytes: a 250-byte text shows its first 200, then "... (250 bytes)". Control
    // bytes, line breaks included, become '?', so a message cannot start a log line of its own.
    constexpr size_t kShown = 200;
    std::string out;
    for (size_t i = 0; i < v.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(v[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (v.size() > kShown) out += "... (" + std::to_string(v.size()) + " bytes)";
    return out;
}

// The gate for advert events: OnReceiveMessage ignores a tag missing here, so a new video tag must
// be added or its queued rewards never reach the listeners.
bool IsAdvertTag(const std::string& tag) {
    return tag == VideoTag::TagSkipTip || tag == VideoTag::TagOverInterstitial || tag == VideoTag::TagChapterSupport ||
           tag == VideoTag::TagStoreTip || tag == VideoTag::TagGameTip || tag == VideoTag::TagSkipLevel;
}

template <class T>
T As(const BridgeAnswer& a, T otherwise) {
    // The held type must match exactly, with no conversion: an int 1 where a bool is expected
    // yields `otherwise`, as does a void answer.
    if (auto* v = std::get_if<T>(&a)) return *v;
    return otherwise;
}

}  // namespace

BridgeAnswer NativeBridgeManager::Call(const std::string& method, std::vector<BridgeArg> args, BridgeAnswer offPhone) {
    BridgeAnswer answer = std::move(offPhone);
    if (OnPhone()) {
        // OnPhone looks at the factory, not the handle, so a request made before InitBridge or
        // after OnDestroy ends here instead of passing off the desktop answer as the phone's.
        if (!bridgeClass)
            throw std::runtime_error("NativeBridgeManager: the bridge handle is empty on Android (" + method + ")");
        answer = bridgeClass->CallStatic(method, args);
    }
    // Written after the call so the entry can hold the answer; a call that throws leaves none.
    BridgeCallLog::Write(method, args, answer);
    return answer;
}

void NativeBridgeManager::InitBridge() {
    if (OnPhone()) {
        // The handle must exist before IsDebug on the next line, which is itself a bridge call and
        // would throw without it.
        bridgeClass = phoneFactory_();
        LogUtil::_isDebug = IsDebug();
        // -1 means no chapter was ever saved. A first start here sets both the shown and the
        // played chapter; the desktop branch sets only the played one, so its chapter filter stays
        // as it was.
        if (UIData::GetPlayChapter() == -1) {
            UIData::FixShowChapterId(Config::ChapterId::BRAIN);
            UIData::UpPlayChapter(Config::ChapterId::BRAIN);
        }
    } else if (UIData::GetPlayChapter() == -1) {
        // Only on a first start: a saved chapter is the player's, kept across runs.
        UIData::UpPlayChapter(0);
    }
    EventReportManager::LoadIds();
    OnGameShowResult();
}

bool NativeBridgeManager::IsDebug() { return As<bool>(Call("isDebug", {}, true), true); }
void NativeBridgeManager::OnGameShowResult() { Call("onGameShowResult", {}); }
void NativeBridgeManager::ClickBack() { Call("clickBack", {}); }

void NativeBridgeManager::ShowBanner(const std::string& areaId, const std::string& sceneId, const std::string& pos) {
    Call("showBanner", {areaId, sceneId, pos});
}
void NativeBridgeManager::CloseBanner() { Call("closeBanner", {}); }
// Off the phone the answer follows the height given to SetDesktopBanner; ShowBanner and
// CloseBanner do not change it.
bool NativeBridgeManager::IsShowBanner() { return As<bool>(Call("isShowBanner", {}, desktopBannerHeight_ > 0), false); }
int32_t NativeBridgeManager::GetBannerHeight() { return As<int32_t>(Call("getBannerHeight", {}, desktopBannerHeight_), 0); }
int32_t NativeBridgeManager::GetSafeHeight() { return As<int32_t>(Call("getSafeHeight", {}, 0), 0); }

void NativeBridgeManager::ShowInterstitial(const std::string& tag, const std::string& areaId, const std::string& sceneId,
                                           const std::string& pos) {
    Call("showInterstitial", {tag, areaId, sceneId, pos});
    // Only the Message setting answers an interstitial off the phone; with Reward or None the
    // request ends here.
    if (!OnPhone() && desktopAds_ == DesktopAds::Message)
        QueueDesktopAnswer(tag, {ProtocolConstant::INTERSTITIAL_SHOW, ProtocolConstant::AD_CLOSE});
}

void NativeBridgeManager::ShowVideo(const std::string& tag, const std::string& adId, const std::string& areaId,
                                    const std::string& sceneId, const std::string& pos) {
    Call("showVideo", {tag, adId, areaId, sceneId, pos});
    if (OnPhone()) return;
    switch (desktopAds_) {
        // Calls the listeners directly, without OnAdEvent, so this path queues nothing and sends
        // no advert event to EventReportManager.
        case DesktopAds::Reward: HomeUI::MessageManager::OnCallBackVideoRewarded(tag); break;
        case DesktopAds::None: break;
        case DesktopAds::Message:
            QueueDesktopAnswer(tag, {ProtocolConstant::AD_SHOW, ProtocolConstant::AD_REWARDED, ProtocolConstant::AD_CLOSE});
            break;
    }
}

bool NativeBridgeManager::HasVideo() { return As<bool>(Call("hasVideo", {}, desktopAds_ != DesktopAds::None), false); }
void NativeBridgeManager::ShowRate() { Call("showRate", {}); }
void NativeBridgeManager::ShowFeedback() { Call("showFeedback", {}); }
void NativeBridgeManager::ShowToast(const std::string& msg) { Call("showToast", {msg}); }
std::string NativeBridgeManager::GetAppVersionName() {
    // The explicit std::string matters: under older std::variant rules a bare literal would
    // convert to the bool alternative, and As<std::string> would then return "".
    return As<std::string>(Call("getAppVersionName", {}, std::string("0.0.1")), "");
}
std::string NativeBridgeManager::GetABTestFlag(const std::string& testName) {
    return As<std::string>(Call("getAbTestFlag", {testName}, std::string("a")), "");
}

void NativeBridgeManager::SetCurrentPlayInfo(int32_t, int32_t) {
    int32_t passed = 0;
    // With 3, 0 and 5 levels passed in three chapters the phone gets -1 and 8.
    for (const Bean::LevelListBean& c : Config::BuildConfig::Chapter) passed += UIData::GetPassLevel(c._chapterId);
    Call("setCurrentLevelInfo", {int32_t{-1}, passed});
}

void NativeBridgeManager::FirebaseEvent(const std::string& eventId, const std::string& key, const std::string& value) {
    Call("firebaseEvent", {eventId, key, value});
}
void NativeBridgeManager::Umeng(const std::string& eventId, const std::string& key, const std::string& value) {
    Call("umeng", {eventId, key, value});
}
void NativeBridgeManager::Umeng(const std::string& eventId) { Call("umeng", {eventId}); }

void NativeBridgeManager::kestoEvent(const std::string& eventId, const std::vector<EventValue>& values) {
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) {
        // The comma goes before every value but the first: "level", 3, "time", 20 becomes
        // "level,3,time,20", and an empty list sends an empty text.
        if (i) joined += ',';
        joined += values[i].text;
    }
    Call("kestoEvent", {eventId, std::move(joined)});
}

void NativeBridgeManager::Adjust(const std::string& eventId) { Call("adjust", {eventId}); }

void NativeBridgeManager::SendLogException(const std::string& msg) {
    Call("sendLogException", {msg});
    if (!OnPhone()) LogUtil::LogError("SendLogException", msg);
}

void NativeBridgeManager::Test() { Call("test", {}); }

// --- Messages from the phone ---

void NativeBridgeManager::Drop(std::string_view why) {
    LogUtil::LogError(kTag, std::string("dropped: ") + std::string(why));
}

void NativeBridgeManager::OnReceiveMessage(std::string_view value) {
    LogUtil::LogInfo(kTag, Printable(value));
    // The IsOpen test spares copying the message into a string when no call log is being written.
    // Both logs come before the checks, so a dropped message is recorded too.
    if (BridgeCallLog::IsOpen()) BridgeCallLog::Write(kTag, {std::string(value)}, {});
    if (value.empty()) return Drop("an empty message");
    // Checked before parsing, so the parser never sees more than kMaxMessageBytes; a message of
    // exactly that size still passes.
    if (value.size() > kMaxMessageBytes)
        return Drop("a message of " + std::to_string(value.size()) + " bytes (at most " + std::to_string(kMaxMessageBytes) +
                    ")");
    // The content reader, so a message meets the same nesting limit as every file; later
    // properties of the same name replace earlier ones, as that reader keeps the last.
    Engine::Json message;
    try {
        message = Engine::JsonReader::Parse(value);
    } catch (const Engine::LoadError& e) {
        return Drop("not JSON (" + Printable(e.what()) + ")");
    }
    if (!message.is_object()) return Drop("not a JSON object");
    auto tagIt = message.find(ProtocolConstant::KEY_ONLY_TAG);
    if (tagIt == message.end()) return Drop("no \"onlyTag\"");
    if (!tagIt->is_string()) return Drop("\"onlyTag\" is not a string");
    // A reference into `message`, which must stay alive and unchanged until OnAdEvent returns; the
    // same holds for `event` below.
    const std::string& tag = tagIt->get_ref<const std::string&>();
    LogUtil::LogInfo(kTag, Printable(tag));
    if (!IsAdvertTag(tag)) return;  // "test" and tags of no request: nothing to do
    auto eventIt = message.find(ProtocolConstant::KEY_AD_EVENT);
    if (eventIt == message.end()) return Drop("no \"ad_event\" for the tag " + Printable(tag));
    if (!eventIt->is_string()) return Drop("\"ad_event\" is not a string");
    const std::string& event = eventIt->get_ref<const std::string&>();
    if (!ProtocolConstant::IsAdEvent(event)) return Drop("the unknown advert event " + Printable(event));
    OnAdEvent(tag, event);
}

void NativeBridgeManager::OnAdEvent(const std::string& onlyTag, const std::string& adEvent) {
    // Every event is reported first, so a listener that throws on the reward cannot lose the
    // report. Show, close and click events need nothing more.
    EventReportManager::OnAdEvent(adEvent);
    if (adEvent == ProtocolConstant::AD_REWARDED)
        HomeUI::MessageManager::OnCallBackVideoRewarded(onlyTag);
    else if (adEvent == ProtocolConstant::INTERSTITIAL_SHOW)
        EventReportManager::OnInterstitialEvent();
}

void NativeBridgeManager::PostMessage(std::string value) {
    std::lock_guard lock(pendingMutex_);
    // Frame 0 marks a message with no known frame: DeliverPendingMessages hands it over on its
    // next run, and the posting thread never has to read the engine's frame counter.
    pending_.push_back({std::move(value), 0});
}

void NativeBridgeManager::QueueDesktopAnswer(const std::string& tag, const std::vector<std::string>& events) {
    std::lock_guard lock(pendingMutex_);
    for (const std::string& e : events) {
        nlohmann::json m = {{ProtocolConstant::KEY_ONLY_TAG, tag}, {ProtocolConstant::KEY_AD_EVENT, e}};
        // Stamped with the current frame, so an answer queued in frame 7 is delivered in frame 8
        // at the earliest. All events of one request go in under one lock and stay together, in
        // order.
        pending_.push_back({m.dump(), Engine::Time::FrameCount()});
    }
}

void NativeBridgeManager::DeliverPendingMessages() {
    const uint64_t frame = Engine::Time::FrameCount();
    std::vector<std::string> due;
    {
        std::lock_guard lock(pendingMutex_);
        std::vector<Pending> later;
        for (Pending& p : pending_) {
            // In frame 7, entries stamped 6 or 0 are due and one stamped 7 waits. Both lists keep
            // the order of posting.
            if (p.postedFrame < frame || p.postedFrame == 0)
                due.push_back(std::move(p.message));
            else
                later.push_back(std::move(p));
        }
        pending_ = std::move(later);
    }
    // One listener's fault must not lose the messages after it.
    for (const std::string& m : due)
        Engine::Guard::Run("NativeBridgeManager.OnReceiveMessage", [&m] { OnReceiveMessage(m); });
}

size_t NativeBridgeManager::PendingMessageCount() {
    std::lock_guard lock(pendingMutex_);
    return pending_.size();
}

void NativeBridgeManager::Update() { DeliverPendingMessages(); }

// The factory stays, so OnPhone remains true and later requests throw until InitBridge creates a
// new handle.
void NativeBridgeManager::OnDestroy() { bridgeClass.reset(); }

// --- Desktop and test settings ---

bool NativeBridgeManager::ParseDesktopAds(const std::string& text, DesktopAds& out) {
    // Matching is exact, case included; on false `out` keeps its old value.
    if (text == "reward")
        out = DesktopAds::Reward;
    else if (text == "none")
        out = DesktopAds::None;
    else if (text == "message")
        out = DesktopAds::Message;
    else
        return false;
    return true;
}

void NativeBridgeManager::SetPhoneBridge(BridgeClassFactory factory) {
    phoneFactory_ = std::move(factory);
    // A handle from the previous factory must not outlive it; InitBridge has to run again to
    // create the next one.
    bridgeClass.reset();
}

void NativeBridgeManager::Reset() {
    SetPhoneBridge({});
    desktopAds_ = DesktopAds::Reward;
    desktopBannerHeight_ = 0;
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
}

}  // namespace Torvane::NativeBridge
