#pragma once
// Deep copies of node trees: names, activity, layers, transforms and every registered
// component with its settings. References that point inside the copied tree are re-pointed at
// the copies; references to objects outside it keep their target.
#include <memory>

#include "engine/core/Node.h"

namespace Torvane::Engine {

// A free copy of `source` (no hooks run until it is attached to a scene).
std::unique_ptr<Node> CloneTree(const Node& source);
// Copies `source` under `parent` (which must be in a scene) and wakes the copy's components.
Node* Instantiate(const Node& source, Node* parent, bool worldPositionStays = false);

}  // namespace Torvane::Engine
