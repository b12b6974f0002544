#pragma once
// The guard dog's enumerations and listener types; values are stored in level templates.
#include <cstdint>
#include <functional>

namespace Torvane::Game {

// HasAttack and Irritable bite; NoAttack lies asleep; Static stands beaten; kind has no
// behaviour of its own.
enum class GuardState : int32_t { HasAttack = 0, NoAttack = 1, Irritable = 2, Die = 3, Static = 4, kind = 5 };
// Auto: the controller uses its warning area.
enum class MonsterType : int32_t { Auto = 0, Static = 1 };
// Auto: the dog patrols; Static: it stands.
enum class PatrolType : int32_t { Auto = 0, Static = 1 };

using OnGuardStateChange = std::function<void(GuardState guardState)>;
using OnGuardDieEnd = std::function<void()>;

}  // namespace Torvane::Game
