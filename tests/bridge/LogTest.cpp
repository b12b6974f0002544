/*
 * Covers three neighbouring parts without the bridge fixture: the line format of LogUtil, the
 * handler that turns an uncaught component error into a crash report line, and the answers the
 * bridge gives off the phone. A Captured object records messages with their kind from its
 * construction on, so it has to exist before the action under test. The debug switch and the
 * listener registry are static, so the tests that touch them put them back themselves.
 */
#include <gtest/gtest.h>

#include "bridge/HandleLogManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "ui/registry/MessageManager.h"

using namespace Torvane;
using Util::LogUtil;

namespace {

// Hears the log for as long as it lives. The receiver holds the object's address, so an instance
// must not be copied or moved.
struct Captured {
    std::vector<Engine::LogMessage> all;
    Engine::Log::ReceiverId id;
    Captured() {
        id = Engine::Log::AddReceiver([this](const Engine::LogMessage& m) { all.push_back(m); });
    }
    ~Captured() { Engine::Log::RemoveReceiver(id); }
    int Count(Engine::LogKind k, const std::string& prefix) const {
        int n = 0;
        // Counts texts that start with the prefix; an empty prefix matches any text, which leaves
        // the kind as the only filter.
        for (auto& m : all) n += m.kind == k && m.text.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST(LogUtilTest, LineFormatAndDebugSwitch) {
    // Each value is followed by a space, a comma and a space, the last one too, and the line then
    // ends in two more spaces.
    EXPECT_EQ(LogUtil::FormatLine("LoadRes", {"boom"}), "-------LoadRes :  boom ,   ");
    EXPECT_EQ(LogUtil::GetValue({"a", "1"}), "a , 1 , ");
    Captured c;
    // An exception is logged by its message alone, and a bool further down prints as True with a
    // capital letter.
    LogUtil::LogError("LoadRes", Engine::LoadError("bad key"));
    LogUtil::LogInfo("Game play", "fail", std::string("Spikes"), 3, true);
    ASSERT_EQ(c.all.size(), 2u);
    EXPECT_EQ(c.all[0].kind, Engine::LogKind::Error);
    EXPECT_EQ(c.all[0].text, "-------LoadRes :  bad key ,   ");
    EXPECT_EQ(c.all[1].kind, Engine::LogKind::Info);
    EXPECT_EQ(c.all[1].text, "-------Game play :  fail , Spikes , 3 , True ,   ");
    LogUtil::_isDebug = false;
    LogUtil::LogError("LoadRes", "x");
    // Switched back on at once, because the flag is static and would silence the tests that
    // follow.
    LogUtil::_isDebug = true;
    EXPECT_EQ(c.all.size(), 2u) << "silent with the debug switch off";
}

struct Thrower : Engine::Component {
    void Update() override { throw std::runtime_error("kaput"); }
};

TEST(HandleLogManagerTest, OneCrashReportPerUncaughtError) {
    Engine::Engine engine;
    Engine::Node* n = engine.GetScene().CreateNode("Logs");
    auto* handler = n->AddComponent<Manager::HandleLogManager>();
    Captured c;
    // The crash report is itself an Error line, so a handler that reacted to that kind would
    // answer its own output. Only the Exception kind may trigger it.
    Engine::Log::Error("an error line is no crash");
    EXPECT_EQ(c.Count(Engine::LogKind::Error, "-------SendLogException"), 0);
    engine.GetScene().CreateNode("Bad")->AddComponent<Thrower>();
    // The error thrown in Update does not leave Frame; it arrives as one Exception message, which
    // the handler turns into one report.
    engine.Frame(1.0 / 120);
    EXPECT_EQ(c.Count(Engine::LogKind::Exception, ""), 1);
    ASSERT_EQ(c.Count(Engine::LogKind::Error, "-------SendLogException :  logString: "), 1);
    for (auto& m : c.all)
        if (m.text.rfind("-------SendLogException", 0) == 0) {
            EXPECT_NE(m.text.find("kaput"), std::string::npos);
            EXPECT_NE(m.text.find("  , stackTrace:"), std::string::npos);
        }
    // The throwing component is still in the scene for the next frame, so the unchanged count is
    // checked with a possible source of errors present.
    handler->SetEnabled(false);
    engine.Frame(1.0 / 120);
    EXPECT_EQ(c.Count(Engine::LogKind::Error, "-------SendLogException"), 1) << "no reports while disabled";
}

struct Video : HomeUI::IVideoRewarded {
    std::vector<std::string> heard;
    void OnVideoRewardedCallback(const std::string& tag) override { heard.push_back(tag); }
};

TEST(NativeBridgeTest, OffThePhoneAnswers) {
    using NativeBridge::NativeBridgeManager;
    EXPECT_TRUE(NativeBridgeManager::HasVideo());
    EXPECT_FALSE(NativeBridgeManager::IsShowBanner());
    EXPECT_EQ(NativeBridgeManager::GetBannerHeight(), 0);
    EXPECT_EQ(NativeBridgeManager::GetAppVersionName(), "0.0.1");
    EXPECT_EQ(NativeBridgeManager::GetABTestFlag("003"), "a");
    EXPECT_TRUE(NativeBridgeManager::IsDebug());
    HomeUI::MessageManager::Reset();
    Video v;
    HomeUI::MessageManager::AddVideoRewardedCallback(&v);
    NativeBridgeManager::ShowVideo("tag_store_Tip", "hint", "Store", "-1", "-1");
    EXPECT_EQ(v.heard, (std::vector<std::string>{"tag_store_Tip"})) << "paid before ShowVideo returns";
    // The listener is a local object registered by address, so it must be out of the registry
    // before it goes out of scope.
    HomeUI::MessageManager::Reset();
}

}  // namespace
