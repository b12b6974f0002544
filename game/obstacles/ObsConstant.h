/*
 * Gives level objects a shared vocabulary of string tags and answers two questions about a tag:
 * whether it is a road and whether it blocks light. Code such as ObsUtil compares an object's tag
 * with these constants to choose how to treat a contact. The struct has no instance state and is
 * used through its static members.
 */
#pragma once
// The tag every kind of level object answers (ObsBase::GetObsTag); objects recognise each other
// by these strings, so their values are part of the level content and never change.
#include <array>
#include <string_view>

namespace Torvane::Game {

// The constants are plain `const char*`, so == between two of them compares addresses. Make one
// side a std::string or std::string_view, as the result of GetObsTag already is, to compare the
// text.
struct ObsConstant {
    // ObsPart answers this when it finds no owner.
    static constexpr const char* Default = "Default";
    // This and the next two are the tags IsRoad accepts. ObsUtil::ObsBaseColliderEnter puts an
    // object that stands on one of them back under the level root.
    static constexpr const char* Platform = "Platform";
    static constexpr const char* OneWayPlatform = "OneWayPlatform";
    static constexpr const char* WayPlatform = "WayPlatform";
    static constexpr const char* Guard = "Guard";
    static constexpr const char* GuardControl = "GuardControl";
    static constexpr const char* PiranhaControl = "PiranhaControl";
    static constexpr const char* Cat = "Cat";
    // A value doesn't always follow its name: UFO is "ufo" and MovePlatform is "move_platform",
    // while GuardControl keeps its capitals. Use the constant, not a literal guessed from the
    // name.
    static constexpr const char* UFO = "ufo";
    static constexpr const char* PlotInfo = "plot_info";
    static constexpr const char* GameConsole = "game_console";
    static constexpr const char* Cage = "cage";
    static constexpr const char* HandleSwitch = "handle_switch";
    static constexpr const char* ButtonSwitch = "button_switch";
    // One of the five carriers: an object that comes to stand on it becomes its child. The others
    // are WoodenBox, TrackCellPlatform, LargePlatform and WoodenMirror.
    static constexpr const char* MovePlatform = "move_platform";
    static constexpr const char* AnglePlatform = "angle_platform";
    static constexpr const char* SpikesGroup = "spikes_group";
    static constexpr const char* Spikes = "spikes";
    // ObsUtil::BindTransform makes the body of this object, and of WoodenMirror, kinematic when it
    // attaches them to a parent.
    static constexpr const char* WoodenBox = "wooden_box";
    static constexpr const char* Headlight = "Headlight";
    static constexpr const char* AdjustMirror = "AdjustMirror";
    static constexpr const char* PhotosensitiveSwitch = "PhotosensitiveSwitch";
    static constexpr const char* SmallSpeaker = "SmallSpeaker";
    // Lower case, unlike LensCell. IsCollider lists "LensCell" but not "lens", so the cell stops a
    // beam and this tag doesn't.
    static constexpr const char* Lens = "lens";
    static constexpr const char* RoundStone = "RoundStone";
    static constexpr const char* TrackPlatform = "TrackPlatform";
    // Both a carrier and a light blocker; TrackPlatform is neither.
    static constexpr const char* TrackCellPlatform = "TrackCellPlatform";
    static constexpr const char* LargePlatform = "LargePlatform";
    static constexpr const char* DoorLight = "DoorLight";
    static constexpr const char* PassDoor = "PassDoor";
    static constexpr const char* HolePortal = "HolePortal";
    static constexpr const char* DoorPortal = "DoorPortal";
    static constexpr const char* WoodenMirror = "WoodenMirror";
    static constexpr const char* Shine = "Shine";
    static constexpr const char* FadePlatform = "FadePlatform";
    static constexpr const char* Wall = "Wall";
    static constexpr const char* DJConsole = "DJConsole";
    static constexpr const char* Next = "Next";
    static constexpr const char* Mirror = "Mirror";
    static constexpr const char* AdjustMirrorCell = "AdjustMirrorCell";
    static constexpr const char* LensCell = "LensCell";
    static constexpr const char* DieArea = "DieArea";
    // Not an object's tag: the loss of a cat that fell far below the play field.
    static constexpr const char* Fall = "Fall";
    static constexpr const char* WarnArea = "WarnArea";
    static constexpr const char* StoneCell = "StoneCell";
    static constexpr const char* Tin = "Tin";
    static constexpr const char* WaterPoor = "WaterPoor";
    static constexpr const char* Drawbridge = "Drawbridge";
    static constexpr const char* BrickWall = "BrickWall";
    static constexpr const char* BrickWallCell = "BrickWallCell";
    static constexpr const char* WaterPipe = "WaterPipe";
    static constexpr const char* Brazier = "Brazier";
    static constexpr const char* Flowerpot = "Flowerpot";
    static constexpr const char* FlowerpotCell = "FlowerpotCell";
    static constexpr const char* ScanDoor = "ScanDoor";
    static constexpr const char* Cloud = "Cloud";
    static constexpr const char* ShakePlatform = "ShakePlatform";
    static constexpr const char* SplitWoonden = "SplitWoonden";
    static constexpr const char* WateringCan = "WateringCan";
    static constexpr const char* Cannon = "Cannon";
    static constexpr const char* Torch = "Torch";
    static constexpr const char* SplitBricks = "SplitBricks";
    static constexpr const char* SplitBricksCell = "SplitBricksCell";
    static constexpr const char* KeyObs = "KeyObs";
    static constexpr const char* KeyDoor = "KeyDoor";
    static constexpr const char* Piranha = "Piranha";
    static constexpr const char* Sun = "sun";
    static constexpr const char* MoonObs = "MoonObs";
    static constexpr const char* Fan = "Fan";
    static constexpr const char* PottedObs = "PottedObs";

    // Every tag, in declaration order.
    static const std::array<std::string_view, 69>& All();
    // The level's roads: a character keeps its grip material walking on them.
    static bool IsRoad(std::string_view tag);
    // Objects that stop a light beam.
    static bool IsCollider(std::string_view tag);
};

}  // namespace Torvane::Game
