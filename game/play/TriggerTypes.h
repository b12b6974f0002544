#pragma once
// Enumerations of the level trigger format. Stored as 32-bit integers in trigger assets.
#include <cstdint>

#include "engine/core/EnumRange.h"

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

// A trigger asset holding a value outside these fails to load, naming the file and the path.
TORVANE_ENUM_RANGE(Torvane::Bean::TriggerType, Torvane::Bean::TriggerType::GAME_START, Torvane::Bean::TriggerType::Custom);
TORVANE_ENUM_RANGE(Torvane::Bean::EventType, Torvane::Bean::EventType::Talk, Torvane::Bean::EventType::FixGameState);
TORVANE_ENUM_RANGE(Torvane::Bean::RoleState, Torvane::Bean::RoleState::Kill, Torvane::Bean::RoleState::Irritable);
TORVANE_ENUM_RANGE(Torvane::Bean::ActionType, Torvane::Bean::ActionType::Static, Torvane::Bean::ActionType::Move);
TORVANE_ENUM_RANGE(Torvane::Bean::Direction, Torvane::Bean::Direction::Left, Torvane::Bean::Direction::Right);
