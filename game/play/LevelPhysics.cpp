#include "game/play/LevelPhysics.h"

#include "engine/core/Node.h"
#include "game/play/ILevelActors.h"

namespace Torvane::Game {

namespace {
Engine::Vec2 gGravity = LevelPhysics::kGravity;
bool gGyro = false;
}  // namespace

void LevelPhysics::SetGravity(Engine::Vec2 g) { gGravity = g; }
Engine::Vec2 LevelPhysics::Gravity() { return gGravity; }
void LevelPhysics::SetGyroEnabled(bool on) { gGyro = on; }
bool LevelPhysics::GyroEnabled() { return gGyro; }

void LevelPhysics::IgnoreCollisions(Engine::Node*, Engine::Node*) {}

void LevelPhysics::SetWallTrigger(Engine::Node* wall, bool isTrigger) {
    if (!wall) return;
    for (IEdgeWall* w : wall->GetComponentsInChildren<IEdgeWall>(true)) w->SetWallTrigger(isTrigger);
}

}  // namespace Torvane::Game
