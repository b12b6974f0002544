#pragma once
// Enumerations of the level trigger format. Stored as 32-bit integers in trigger assets.
#include <cstdint>

namespace Torvane::Bean {

enum class TriggerType : int32_t {
    GAME_START = 0,   // the level starting
    TARGET = 1,       // an accepted interaction with one of `_targets`
    POSITION = 2,     // the controlled player inside the square area
    GAME_PASS = 3,    // the level being won
    ROLE_STATE = 4,   // a guard (one of `_targets`) changing to `_RoleState`
    ROLE_SWITCH = 5,  // the player switching to one of `_targets`
    Custom = 6,       // fired by no check
};

enum class EventType : int32_t {
    Talk = 0,
    Introduce = 1,
    Action = 2,
    Camera = 3,
    UFO = 4,
    Guide = 5,
    ShowControlUI = 6,
    DoMutual = 7,
    FixGameState = 8,
};

enum class RoleState : int32_t { Kill = 0, NoAttack = 1, Irritable = 2 };
enum class ActionType : int32_t { Static = 0, Move = 1 };
enum class Direction : int32_t { Left = 0, Right = 1 };

// Names for logs.
const char* TriggerTypeName(TriggerType type);
const char* EventTypeName(EventType type);

}  // namespace Torvane::Bean
