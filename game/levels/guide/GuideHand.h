#pragma once
// The hint hands of the level scripts: a hand that shows a drag again and again (it waits 0.5 s,
// slides linearly to the drop point in 1.5 s, rests 1.5 s and jumps back to where the drag
// starts), and a hand that pulses over something to tap (down to 0.8 in 0.3 s, back in 0.3 s, a
// 0.5 s rest). The script keeps the returned loop and kills it when the finger goes down or the
// level ends; the loop also dies with the hand's node. Positions are world positions.
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

struct GuideHand {
    static constexpr float kDragDelay = 0.5f, kDragSeconds = 1.5f, kDragRest = 1.5f;
    static constexpr float kPulseSeconds = 0.3f, kPulseScale = 0.8f, kPulseRest = 0.5f;

    // From `from` to `to`, forever; the hand is placed at `from` now.
    static Engine::Sequence PlayDrag(Engine::Node* hand, Engine::Vec3 to, Engine::Vec3 from);
    static Engine::Sequence PlayPulse(Engine::Node* hand);
};

}  // namespace Torvane::Game
