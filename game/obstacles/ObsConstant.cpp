/*
 * Holds the full list of tags and two tests that sort tags into groups. Both tests compare the
 * text exactly, case included, so they need the spelling the constants hold. Neither test consults
 * the list, so a new tag joins a group only when it is added to that test as well.
 */
#include "game/obstacles/ObsConstant.h"

#include <algorithm>

namespace Torvane::Game {

const std::array<std::string_view, 69>& ObsConstant::All() {
    // The length 69 is fixed here and in the header's declaration. One tag too many fails to
    // compile, but one too few leaves an empty view at the end, so change the length and the list
    // together. Fall is left out.
    static const std::array<std::string_view, 69> all = {
        Default,
        Platform,
        OneWayPlatform,
        WayPlatform,
        Guard,
        GuardControl,
        PiranhaControl,
        Cat,
        UFO,
        PlotInfo,
        GameConsole,
        Cage,
        HandleSwitch,
        ButtonSwitch,
        MovePlatform,
        AnglePlatform,
        SpikesGroup,
        Spikes,
        WoodenBox,
        Headlight,
        AdjustMirror,
        PhotosensitiveSwitch,
        SmallSpeaker,
        Lens,
        RoundStone,
        TrackPlatform,
        TrackCellPlatform,
        LargePlatform,
        DoorLight,
        PassDoor,
        HolePortal,
        DoorPortal,
        WoodenMirror,
        Shine,
        FadePlatform,
        Wall,
        DJConsole,
        Next,
        Mirror,
        AdjustMirrorCell,
        LensCell,
        DieArea,
        WarnArea,
        StoneCell,
        Tin,
        WaterPoor,
        Drawbridge,
        BrickWall,
        BrickWallCell,
        WaterPipe,
        Brazier,
        Flowerpot,
        FlowerpotCell,
        ScanDoor,
        Cloud,
        ShakePlatform,
        SplitWoonden,
        WateringCan,
        Cannon,
        Torch,
        SplitBricks,
        SplitBricksCell,
        KeyObs,
        KeyDoor,
        Piranha,
        Sun,
        MoonObs,
        Fan,
        PottedObs,
    };
    return all;
}

bool ObsConstant::IsRoad(std::string_view tag) { return tag == OneWayPlatform || tag == Platform || tag == WayPlatform; }

bool ObsConstant::IsCollider(std::string_view tag) {
    // These are literals, not the constants, so they follow the values: "move_platform", not
    // "MovePlatform". A value that differs from the header's makes that object stop blocking
    // light.
    static constexpr std::string_view kColliders[] = {
        "Platform",        "OneWayPlatform", "BrickWall",     "BrickWallCell",
        "WayPlatform",     "Guard",          "Cat",           "move_platform",
        "angle_platform",  "spikes_group",   "spikes",        "wooden_box",
        "Mirror",          "WoodenMirror",   "AdjustMirror",  "PhotosensitiveSwitch",
        "LensCell",        "StoneCell",      "LargePlatform", "TrackCellPlatform",
        "HolePortal",      "DoorPortal",     "FadePlatform",  "Wall",
        "DJConsole",       "WaterPipe",      "ScanDoor",      "ShakePlatform",
        "SplitWoonden",    "WateringCan",    "Cannon",        "SplitBricks",
        "SplitBricksCell", "KeyDoor",        "Piranha",       "AdjustMirrorCell",
    };
    // An empty or unknown tag isn't found and gives false.
    return std::find(std::begin(kColliders), std::end(kColliders), tag) != std::end(kColliders);
}

}  // namespace Torvane::Game
