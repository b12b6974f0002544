#pragma once
// Enumerations and listener types of the light family. Values are stored in level templates as
// integers and keep their numbers.
#include <cstdint>
#include <functional>

namespace Torvane::Engine {
struct RaycastHit2D;
}

namespace Torvane::Game {

class ObsBase;

enum class AdjustMirrorColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };
// Angle: always lit, the bind state turns the head; Light: the bind state switches it on and off.
enum class HeadlightType : int32_t { Angle = 0, Light = 1 };

// A beam hit `obs` (at `hit`, when known) this frame.
using OnShineRayCallback = std::function<void(const Engine::RaycastHit2D* hit, ObsBase* obs)>;

}  // namespace Torvane::Game
