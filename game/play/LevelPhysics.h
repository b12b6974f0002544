#pragma once
// What the level root asks of the world beyond its own objects: global 2D gravity, the device
// gyroscope switch, and characters passing through each other. Kept in one place so the level
// code reads the same whether or not a physics world is running (scene tests run without one).
#include "engine/core/Math.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class LevelPhysics {
public:
    static constexpr Engine::Vec2 kGravity{0, -9.8f};

    static void SetGravity(Engine::Vec2 g);
    static Engine::Vec2 Gravity();
    static void SetGyroEnabled(bool on);
    static bool GyroEnabled();
    // Every solid collider below `a` ignores every solid collider below `b`.
    static void IgnoreCollisions(Engine::Node* a, Engine::Node* b);
    // Every collider below `walls` becomes a trigger (lets everything through) or solid again.
    static void SetWallTrigger(Engine::Node* walls, bool isTrigger);
};

}  // namespace Torvane::Game
