// The native bridge: one JSON message from the phone side handled, from the raw text to the
// listeners and the analytics it causes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "ui/registry/MessageManager.h"

using namespace Torvane;

namespace {

struct Listener : HomeUI::IVideoRewarded {
    int paid = 0;
    void OnVideoRewardedCallback(const std::string& tag) override { paid += tag == "tag_game_Tip"; }
};

// Arg 0: the message. 0 = an advert shown (analytics only), 1 = a rewarded video paid out (a
// listener, two attribution events, the saved counter), 2 = a malformed message.
// Arg 1: 1 = the debug log on (desktop; its lines reach the log's receivers, not stderr), 0 = off
// (a phone's release build).
void BM_BridgeMessage(benchmark::State& state) {
    static const char* const messages[] = {
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_show"})",
        R"({"onlyTag":"tag_game_Tip","ad_event":"ad_rewarded"})",
        R"({"onlyTag":"tag_game_Tip","ad_event":)",
    };
    auto dir = std::filesystem::temp_directory_path() / "torvane-bench-bridge";
    std::filesystem::remove_all(dir);
    {
        Engine::Engine engine;
        Engine::PreferencesOptions o;
        o.dataDir = dir;
        o.syncToDisk = false;
        Engine::Preferences::Install(engine, o);
        Engine::AssetStore::Install(engine);
        NativeBridge::EventReportManager::LoadIds();
        if (!NativeBridge::EventReportManager::HasIds()) state.SkipWithError("no attribution ids in the content");
        const bool stderrWas = Engine::Log::StderrEnabled();
        Engine::Log::SetStderrEnabled(false);
        Util::LogUtil::_isDebug = state.range(1) != 0;
        Listener listener;
        HomeUI::MessageManager::AddVideoRewardedCallback(&listener);
        const std::string message = messages[state.range(0)];
        for (auto _ : state) NativeBridge::NativeBridgeManager::OnReceiveMessage(message);
        HomeUI::MessageManager::RemoveVideoRewardedCallback(&listener);
        Util::LogUtil::_isDebug = true;
        Engine::Log::SetStderrEnabled(stderrWas);
        if (state.range(0) == 1 && listener.paid != static_cast<int>(state.iterations()))
            state.SkipWithError("a reward went missing");
        NativeBridge::EventReportManager::ResetIds();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BridgeMessage)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace
