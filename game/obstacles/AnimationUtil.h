#pragma once
// A flip-book over the children of a node: the first child shows, and every `sec` seconds the
// next one takes its place, wrapping after the last, without end. The caller keeps the returned
// sequence to stop it (Kill); the node owns it, so destroying the node stops it too.
#include "engine/tween/Sequence.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Util {

class AnimationUtil {
public:
    static Engine::Sequence PlayFrameAnimation(Engine::Node* node, float sec);
};

}  // namespace Torvane::Util
