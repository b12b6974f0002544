#pragma once
// Enumerations and listener types shared by the level objects. Values are stored in level
// templates as integers and keep their numbers.
#include <cstdint>
#include <functional>

namespace Torvane::Game {

class ObsBase;

// The state a switch gives the objects it drives.
enum class BindState : int32_t { CLOSE = 0, OPEN = 1 };
// Which way an object leaves an exit portal.
enum class OutDirection : int32_t { Left = 0, Right = 1 };
// Whether an object with a body gets its own friction material at creation.
enum class PhysicsMaterialType : int32_t { None = 0, Customize = 1 };
// Used by the rolling stone: a body that falls, or one that stays put.
enum class RigidType : int32_t { Dynamic = 0, Static = 1 };

// A solid contact began (true) or ended (false), or a collider entered (true) or left (false)
// the object's trigger area; `obsBase` is the level object on the other collider's node.
using OnCollider2DState = std::function<void(ObsBase* obsBase, bool isEnter)>;

}  // namespace Torvane::Game
