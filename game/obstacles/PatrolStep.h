#pragma once
// The back-and-forth walk shared by everything that patrols a stretch (guard dogs, piranhas):
// the walker goes on while its body lies between the two ends, and turns round once it has stood
// past an end for the halt time.
#include <optional>

#include "engine/core/Math.h"

namespace Torvane::Engine {
class Collider2D;
class Node;
}  // namespace Torvane::Engine

namespace Torvane::Util {

class PatrolStep {
public:
    // The steering to take this frame, or nothing to keep the current one (walking between the
    // ends). `start` and `end` are in the walker's parent's space, as is its position, so the
    // body's width is brought into that space too. `waited` carries the time stood past an end.
    static std::optional<float> Next(const Engine::Node& walker, const Engine::Collider2D* body, Engine::Vec2 start,
                                     Engine::Vec2 end, float haltSeconds, float& waited);
};

}  // namespace Torvane::Util
