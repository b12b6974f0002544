// A trigger asset names its trigger and event kinds by number: a number outside the kinds the
// game knows is a load error at its path, never a trigger that fires nothing or an event that
// never ends.
#include <gtest/gtest.h>

#include "engine/assets/AssetKind.h"
#include "game/play/GameAsset.h"

namespace {

using Torvane::Asset::GameAsset;
using Torvane::Engine::Json;
using Torvane::Engine::LoadError;

std::string LoadFailure(const std::string& text) {
    try {
        Torvane::Engine::ReadRecordAsset<GameAsset>(Json::parse(text));
    } catch (const LoadError& e) {
        return e.JsonPath() + " | " + e.what();
    }
    return "";
}

TEST(TriggerAssetFormatTest, KindsOutsideTheirRangeFailAtTheirPath) {
    struct Case {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"_triggerBeans": [{"_triggerType": 7}]})", "/_triggerBeans/0/_triggerType"},
        {R"({"_triggerBeans": [{"_triggerType": -1}]})", "/_triggerBeans/0/_triggerType"},
        {R"({"_triggerBeans": [{"_RoleState": 3}]})", "/_triggerBeans/0/_RoleState"},
        {R"({"_triggerBeans": [{"_events": [{"_eventType": 5}, {"_eventType": 9}]}]})",
         "/_triggerBeans/0/_events/1/_eventType"},
        {R"({"_triggerBeans": [{"_events": [{"_direction": 2}]}]})", "/_triggerBeans/0/_events/0/_direction"},
        {R"({"_triggerBeans": [{"_triggerType": 4294967296}]})", "/_triggerBeans/0/_triggerType"},
    };
    for (const Case& c : cases) {
        std::string failure = LoadFailure(c.json);
        EXPECT_NE(failure.find(c.path), std::string::npos) << c.json << " -> " << failure;
    }
}

TEST(TriggerAssetFormatTest, EveryKnownKindLoads) {
    EXPECT_EQ(LoadFailure(R"({"_triggerBeans": [{"_triggerType": 0}, {"_triggerType": 6, "_RoleState": 2},
        {"_events": [{"_eventType": 0}, {"_eventType": 8, "_direction": 1}]}]})"),
              "");
}

}  // namespace
