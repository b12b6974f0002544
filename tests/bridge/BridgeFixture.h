/*
 * Prepares the static state that bridge tests share and turns what the bridge did back into values
 * to assert on. SetUp opens the call log in a scratch folder; the code under test appends JSON
 * lines to it, and Calls and the helpers built on it reread the whole file, so a count taken
 * before and after an action shows what that action sent. Log text takes a separate path, through
 * a receiver into the log vector. TearDown resets the static parts for the next test.
 */
#pragma once
// A bare engine with preferences in a scratch folder, the bridge reset to a fresh desktop run,
// the shipped attribution ids, and the bridge's call log captured for reading back.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridge/BridgeCallLog.h"
#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/catalogue/BuildConfig.h"
#include "tests/support/ScratchDir.h"
#include "ui/registry/MessageManager.h"

namespace Torvane::Test {

// The shipped record, read as the game reads it.
inline Asset::AttributionIdAsset ShippedIds() {
    // A missing record leaves nothing to parse, which throws here, so a wrong content path shows
    // up before any identifier is compared.
    std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/" + NativeBridge::EventReportManager::kIdsKey);
    auto record = Engine::ReadRecordAsset<Asset::AttributionIdAsset>(nlohmann::json::parse(in));
    return *std::static_pointer_cast<const Asset::AttributionIdAsset>(record);
}

// Keeps the tags in order of arrival, repeats included, so a video paid twice shows as two
// entries.
struct HeardVideos : HomeUI::IVideoRewarded {
    std::vector<std::string> tags;
    void OnVideoRewardedCallback(const std::string& tag) override { tags.push_back(tag); }
};

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        NativeBridge::NativeBridgeManager::Reset();
        HomeUI::MessageManager::Reset();
        Config::BuildConfig::ResetCatalogue();
        OpenPreferences();
        std::string error;
        ASSERT_TRUE(NativeBridge::BridgeCallLog::Open((dir.Path() / "bridge.jsonl").string(), error)) << error;
        NativeBridge::EventReportManager::SetIds(ShippedIds());
        logId = Engine::Log::AddReceiver([this](const Engine::LogMessage& m) { log.push_back(m.text); });
    }
    void TearDown() override {
        // The receiver captured this fixture's address, so it has to go before the fixture does.
        Engine::Log::RemoveReceiver(logId);
        NativeBridge::BridgeCallLog::Close();
        NativeBridge::NativeBridgeManager::Reset();
        NativeBridge::EventReportManager::ResetIds();
        HomeUI::MessageManager::Reset();
        Config::BuildConfig::ResetCatalogue();
        // The switch is static and a test may turn it off; left off, it would silence the log
        // lines that later tests count.
        Util::LogUtil::_isDebug = true;
    }
    // A new run on the same device: a new engine over the same saved preferences.
    void Restart() {
        // The old engine is destroyed first, since assigning a new one directly would build it
        // while the old one still existed. The call log stays open, so counts continue across the
        // restart.
        engine.reset();
        OpenPreferences();
    }
    // Every call written so far, as {"name", "args", ...}.
    std::vector<nlohmann::json> Calls() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.Path() / "bridge.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<nlohmann::json> CallsNamed(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (auto& c : Calls())
            if (c["name"] == name) out.push_back(c);
        return out;
    }
    // The identifiers sent on the attribution channel, in order.
    std::vector<std::string> Adjusted() const {
        std::vector<std::string> out;
        for (auto& c : CallsNamed("adjust")) out.push_back(c["args"][0]);
        return out;
    }
    size_t AdjustCount() const { return CallsNamed("adjust").size(); }
    int LogCount(const std::string& prefix) const {
        int n = 0;
        for (auto& l : log) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    void AddChapter(int chapterId, std::vector<std::string> resNames) {
        Bean::LevelListBean c;
        c._chapterId = chapterId;
        // Chapter 1 gets Brain levels and any other id Plot levels. The bean is filled before it
        // is stored, because the list and the map each take their own copy.
        for (auto& r : resNames) c.levels.push_back({chapterId == 1 ? Bean::LevelType::Brain : Bean::LevelType::Plot, r});
        Config::BuildConfig::Chapter.push_back(c);
        Config::BuildConfig::ChapterMap[chapterId] = c;
    }

    // Declared before the engine, so it is destroyed after it and the folder outlives the
    // preferences that use it.
    ScratchDir dir;
    std::unique_ptr<Engine::Engine> engine;
    std::vector<std::string> log;
    Engine::Log::ReceiverId logId = 0;

private:
    void OpenPreferences() {
        engine = std::make_unique<Engine::Engine>();
        Engine::Preferences::Options o;
        o.dataDir = dir.Path();
        o.syncToDisk = false;
        Engine::Preferences::Install(*engine, o);
    }
};

}  // namespace Torvane::Test
