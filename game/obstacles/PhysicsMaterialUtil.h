#pragma once
// A material of its own for one object.
namespace Torvane::Engine {
class Node;
}

namespace Torvane::Util {

class PhysicsMaterialUtil {
public:
    // Gives every body and every collider on `node` itself (not its children) a new material.
    static void SetPhysicsValue(Engine::Node* node, float friction, float bounciness);
};

}  // namespace Torvane::Util
