/*
 * Fits a rail between two ends and runs a cell along it, using the shared shuttle for the motion.
 * OnObsAwake picks the ends for the rail's axis, finds the cell's body, sizes the cell, places
 * everything and then applies the stored switch state. That order matters: InitState needs the
 * body to constrain it, and FixPosition reads the size InitState gave the sprite. On later updates
 * TurnAt compares the cell's edges with the local ends recorded here.
 */
#include "game/obstacles/catalogue/platforms/TrackPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/catalogue/platforms/TrackCellPlatform.h"

namespace Torvane::Game {

void TrackPlatform::OnObsAwake() {
    const bool horizontal = _railDirection == Direction::Horizontal;
    startPos = horizontal ? leftPos : bottomPos;
    endPos = horizontal ? rightPos : topPos;
    Engine::Node* cell = _renderer ? _renderer->GetNode() : nullptr;
    if (cell) _rigidbody2D.Reset(cell->GetComponent<Engine::Rigidbody2D>());
    if (_physicsMaterialType == PhysicsMaterialType::Customize && cell)
        if (auto* rigid = cell->GetComponent<TrackCellPlatform>()) rigid->SetFriction(_friction);
    InitState();
    BindTarget();
    FixPosition();
    // Called directly because OnBindStateChange would ignore a state equal to the stored one.
    if (Dynamic) FixMoveState(_state);
}

void TrackPlatform::InitState() {
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (!sprite) return;
    const float h = sprite->Size().y;
    sprite->SetSize({platformWidth, h});
    Engine::Node* cell = sprite->GetNode();
    if (auto* box = cell->GetComponent<Engine::BoxCollider2D>()) {
        box->SetSize({platformWidth, h});
        // The cell's origin is its left end, so the box is shifted by half the width and the cell
        // moved back by the same amount. At a width of 2.06 that is 1.03 each way, which centres
        // the cell on its parent's origin.
        box->SetOffset({platformWidth / 2, 0});
        _collider2D.Reset(box);
    }
    cell->SetLocalPosition({-platformWidth / 2, 0, 0});
    if (Engine::Node* first = cell->Child(0)) first->SetLocalPosition({platformWidth / 2, 0, 0});
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get())
        body->SetConstraints(Engine::kFreezeRotation | (_railDirection == Direction::Horizontal ? Engine::kFreezePositionY
                                                                                                : Engine::kFreezePositionX));
    FixSprite();
}

void TrackPlatform::FixSprite() {
    // A negative value becomes a huge index here, so the bounds test rejects it too and the sprite
    // stays as it was.
    const auto i = static_cast<size_t>(_Color);
    if (Engine::SpriteRenderer* sprite = _renderer.Get(); sprite && i < _sprites.size()) sprite->SetSprite(_sprites[i]);
}

void TrackPlatform::BindTarget() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) Util::ObsUtil::BindTransform(sprite->GetNode(), BindList());
}

void TrackPlatform::FixPosition() {
    Engine::Node* n = GetNode();
    const bool horizontal = _railDirection == Direction::Horizontal;
    const Engine::Vec2 at = n->Position().xy();
    // These world points are taken from the node's position before it is moved below; computed
    // later, they would shift with it. For an unrotated node at x = 10 with ends 0 and 6, the rail
    // runs from 10 to 16 and the node moves to 13.
    const Engine::Vec2 s = at + n->TransformDirection(startPos), e = at + n->TransformDirection(endPos);
    const Engine::Vec2 init = at + n->TransformDirection(initPos);
    const float length = horizontal ? std::fabs(endPos.x - startPos.x) : std::fabs(endPos.y - startPos.y);
    if (Engine::SpriteRenderer* rail = _trackRenderer.Get()) {
        const Engine::Vec2 size = rail->Size();
        rail->SetSize(horizontal ? Engine::Vec2{length, size.y} : Engine::Vec2{size.x, length});
    }
    // The middle of the rail, as a world point (the platform need not sit at its parent's origin).
    n->SetPosition(horizontal ? Engine::Vec2{s.x + length / 2, s.y} : Engine::Vec2{s.x, s.y + length / 2});
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) platformSize = sprite->Size();
    Engine::Node* carriage = animMoveTf.Get();
    if (carriage) {
        const float z = carriage->LocalPosition().z;
        Engine::Node* parent = carriage->Parent();
        // Converted only after the node has moved, so that the carriage lands on the intended
        // world point even when the node is its parent.
        const Engine::Vec2 local = parent ? parent->InverseTransformPoint(init) : init;
        carriage->SetLocalPosition({local, z});
    }
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    Engine::Node* space = body ? body->GetNode()->Parent() : nullptr;
    // The unit vector forces the rail's own axis. The call follows the carriage's placement
    // because the local ends are measured in the space of the body's parent.
    RecordEnds(s, e, horizontal ? Engine::Vec2{1, 0} : Engine::Vec2{0, 1});
    recordLocalStartPos = {space ? space->InverseTransformPoint(s) : s, 0};
    recordLocalEndPos = {space ? space->InverseTransformPoint(e) : e, 0};
    // A cell placed off its rail starts on it, at the nearer end.
    if (!body) return;
    Engine::Node* cell = body->GetNode();
    Engine::Vec3 l = cell->LocalPosition();
    if (horizontal) {
        // Only the upper limit gives up the width, as the origin is the left end: with ends 0 and
        // 6 and a width of 2.06 the range is 0 to 3.94, so a cell at 5 starts at 3.94. On a rail
        // shorter than the cell the limits cross, which std::clamp does not allow, so the position
        // is kept.
        const float lo = recordLocalStartPos.x, hi = recordLocalEndPos.x - platformSize.x;
        if (lo <= hi) l.x = std::clamp(l.x, lo, hi);
    } else {
        // Vertically the origin is mid-height, so each limit gives up half the height.
        const float lo = recordLocalStartPos.y + platformSize.y / 2, hi = recordLocalEndPos.y - platformSize.y / 2;
        if (lo <= hi) l.y = std::clamp(l.y, lo, hi);
    }
    cell->SetLocalPosition(l);
}

// The tests are strict, so a cell exactly at an end keeps its direction until it has passed it.
// Between the ends nothing changes, and no frame's velocity is skipped.
bool TrackPlatform::TurnAt(Engine::Vec2 local) {
    if (_railDirection == Direction::Horizontal) {
        if (recordLocalStartPos.x > local.x)
            SetToStart(false);
        else if (local.x + platformSize.x > recordLocalEndPos.x)
            SetToStart(true);
    } else {
        if (local.y - platformSize.y / 2 < recordLocalStartPos.y)
            SetToStart(false);
        else if (local.y + platformSize.y / 2 > recordLocalEndPos.y)
            SetToStart(true);
    }
    return true;
}

}  // namespace Torvane::Game
