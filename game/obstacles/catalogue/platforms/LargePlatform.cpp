/*
 * Sizes a block's sprite and collider and, when it is Dynamic, hands its two ends to the shuttle
 * base, which moves it. The overrides here add the sound that goes with the motion and decide when
 * the heading turns.
 */
#include "game/obstacles/catalogue/platforms/LargePlatform.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsUtil.h"

namespace Torvane::Game {

void LargePlatform::OnObsAwake() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get())
        _rigidbody2D.Reset(sprite->GetNode()->GetComponent<Engine::Rigidbody2D>());
    // Sizing comes before the Dynamic check, so a still block gets its size too.
    InitState();
    if (!Dynamic) return;
    Engine::Node* n = GetNode();
    const Engine::Vec2 at = n->Position().xy();
    RecordEnds(at + n->TransformDirection(startPos), at + n->TransformDirection(endPos), startPos - endPos);
    FixMoveState(_state);
    BindTarget();
}

void LargePlatform::InitState() {
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (!sprite) return;
    sprite->SetSize(platformSize);
    if (auto* box = sprite->GetNode()->GetComponent<Engine::BoxCollider2D>()) {
        box->SetSize(platformSize);
        _collider2D.Reset(box);
    }
}

void LargePlatform::BindTarget() {
    // Targets ride the node that owns the body, or this node when the sprite has none.
    Engine::Node* carrier = _rigidbody2D ? _rigidbody2D->GetNode() : GetNode();
    Util::ObsUtil::BindTransform(carrier, BindList());
}

void LargePlatform::FixMoveState(BindState state) {
    if (state == BindState::OPEN) PlayClip(_audioSource.Get(), bc_move, false);
    ShuttlePlatform::FixMoveState(state);
}

void LargePlatform::StopMoveAnimation() {
    ShuttlePlatform::StopMoveAnimation();
    if (Engine::AudioSource* source = _audioSource.Get()) Manager::AudioManager::StopSound(source);
}

// The comparisons are strict, so a block between its ends or exactly on one keeps its heading.
// With horizontal ends 0 and 5, x = 5.2 calls SetToStart(true) and x = 5 calls nothing.
bool LargePlatform::TurnAt(Engine::Vec2 local) {
    if (_direction == Direction::Vertical) {
        if (local.y > recordLocalStartPos.y)
            SetToStart(true);
        else if (local.y < recordLocalEndPos.y)
            SetToStart(false);
    } else {
        if (local.x < recordLocalStartPos.x)
            SetToStart(false);
        else if (local.x > recordLocalEndPos.x)
            SetToStart(true);
    }
    return true;
}

}  // namespace Torvane::Game
