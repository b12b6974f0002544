#include "game/obstacles/catalogue/nature/WaterPoor.h"

#include <algorithm>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

void WaterPoor::InitState() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) sprite->SetSize(size);
    auto* box = GetNode()->GetComponent<Engine::BoxCollider2D>();
    if (!box) {
        // Nothing to drown in: the surface lies where the node is.
        Util::LogUtil::LogError("WaterPoor", "no box on the pool " + GetNode()->Name());
        poorMaxY = GetNode()->Position().y;
        return;
    }
    box->SetSize(size);
    // The top of the box in world terms, from the node's transform: the physics world has not
    // placed the fixture yet when the pool wakes.
    const Engine::Vec2 off = box->Offset();
    const float halfH = size.y * 0.5f;
    float top = -1e30f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-1.0f, 1.0f}) {
            const Engine::Vec2 corner{off.x + sx * size.x, off.y + sy * halfH};
            top = std::max(top, GetNode()->TransformPoint(corner).y);
        }
    poorMaxY = top;
}

void WaterPoor::OnObsUpdate() {
    // Drained frame by frame, and only while the level runs: behind the menu the water holds.
    if (_state != BindState::OPEN || !isGameStart) return;
    Engine::Vec3 p = GetNode()->LocalPosition();
    if (p.y <= _fallY) return;
    p.y = std::max(_fallY, p.y - kDrainPerFrame);
    GetNode()->SetLocalPosition(p);
}

}  // namespace Torvane::Game
