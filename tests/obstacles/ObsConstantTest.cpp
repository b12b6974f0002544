/*
 * Pins down the obstacle tag strings and how tags are sorted into roads and colliders. The first
 * test checks the tag list as a whole, then the exact text behind single constants. The second
 * passes literal strings to the two classifying calls, so a tag whose text changes no longer
 * matches what is expected here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/obstacles/ObsConstant.h"

using Torvane::Game::ObsConstant;

TEST(ObsConstantTest, SixtyNineDistinctTagsWithTheirRenamedValues) {
    const auto& all = ObsConstant::All();
    EXPECT_EQ(all.size(), 69u);
    // A set drops duplicates, so a count that is still 69 proves that no two tags share a text.
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), 69u);
    EXPECT_EQ(all.front(), "Default");
    EXPECT_EQ(all.back(), "PottedObs");
    const std::pair<const char*, const char*> renamed[] = {
        {ObsConstant::UFO, "ufo"},
        {ObsConstant::PlotInfo, "plot_info"},
        {ObsConstant::GameConsole, "game_console"},
        {ObsConstant::Cage, "cage"},
        {ObsConstant::HandleSwitch, "handle_switch"},
        {ObsConstant::ButtonSwitch, "button_switch"},
        {ObsConstant::MovePlatform, "move_platform"},
        {ObsConstant::AnglePlatform, "angle_platform"},
        {ObsConstant::SpikesGroup, "spikes_group"},
        {ObsConstant::Spikes, "spikes"},
        {ObsConstant::WoodenBox, "wooden_box"},
        {ObsConstant::Lens, "lens"},
        {ObsConstant::Sun, "sun"},
        {ObsConstant::KeyDoor, "KeyDoor"},
    };
    // Compares the characters; == on two const char pointers would compare addresses.
    for (auto [value, expected] : renamed) EXPECT_STREQ(value, expected);
}

TEST(ObsConstantTest, RoadsAndBeamStoppers) {
    struct Case {
        const char* tag;
        bool road, collider;
    } cases[] = {
        {"Platform", true, true},          {"OneWayPlatform", true, true},
        {"WayPlatform", true, true},       {"move_platform", false, true},
        {"spikes", false, true},           {"Cat", false, true},
        {"AdjustMirrorCell", false, true}, {"KeyDoor", false, true},
        {"PassDoor", false, false},        {"KeyObs", false, false},
        {"Default", false, false},         {"MovePlatform", false, false},
        {"platform", false, false},        {"", false, false},
    };
    // Matching is by exact text: "move_platform" is a collider while "MovePlatform" is not, and
    // "Platform" is a road while "platform" is not.
    for (const Case& c : cases) {
        EXPECT_EQ(ObsConstant::IsRoad(c.tag), c.road) << c.tag;
        EXPECT_EQ(ObsConstant::IsCollider(c.tag), c.collider) << c.tag;
    }
}
