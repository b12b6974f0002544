/*
 * Runs a shuttling platform that can also be flicked away for good. Waking sizes it, hooks up the
 * touch handler if `isDump` is set, and records the shuttle ends if it is Dynamic. A flick reaches
 * OnDump through the handler, makes the body static and starts a flight tween, whose completion
 * deactivates the node. `_dumped` then steers every recover to the flight instead of the shuttle.
 */
#include "game/obstacles/catalogue/platforms/MovePlatform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsUtil.h"

namespace Torvane::Game {

void MovePlatform::OnObsAwake() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get())
        _rigidbody2D.Reset(sprite->GetNode()->GetComponent<Engine::Rigidbody2D>());
    BindTarget();
    InitState();
    // Hooked up before the Dynamic check, so a platform that never shuttles can still be flicked.
    if (isDump) AddTouchObsEvent();
    if (!Dynamic) return;
    Engine::Node* n = GetNode();
    const Engine::Vec2 at = n->Position().xy();
    // The ends are offsets along the platform's own axes, measured from its middle.
    auto end = [&](Engine::Vec2 p) { return at + n->TransformDirection({p.x + platformWidth / 2, p.y}); };
    const Engine::Vec2 s = end(startPos), e = end(endPos);
    RecordEnds(s, e, e - s);
    FixMoveState(_state);
}

void MovePlatform::BindTarget() { Util::ObsUtil::BindTransform(GetNode(), BindList()); }

void MovePlatform::InitState() {
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (!sprite) return;
    sprite->SetSize({platformWidth, sprite->Size().y});
    Engine::BoxCollider2D* last = nullptr;
    // Trigger boxes keep their template size; of the solid ones, the last found is resized and
    // remembered for TurnAt.
    for (auto* box : sprite->GetNode()->GetComponents<Engine::BoxCollider2D>())
        if (!box->IsTrigger()) last = box;
    _collider2D.Reset(last);
    if (last) {
        last->SetSize({platformWidth, sprite->Size().y});
        // The platform extends from its node's origin along +x, which is why the ends and TurnAt
        // also allow for its width.
        last->SetOffset({platformWidth / 2, 0});
    }
    FixSprite();
}

void MovePlatform::FixSprite() {
    const auto i = static_cast<size_t>(_Color);
    if (Engine::SpriteRenderer* sprite = _renderer.Get(); sprite && i < _sprites.size()) sprite->SetSprite(_sprites[i]);
}

void MovePlatform::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    // Type and direction are set before OnAwake, so the handler has both when it starts.
    _touchEvent->_touchType = TouchType::Dump;
    _touchEvent->_direction = _dumpDirection;
    _touchEvent->OnAwake(GetNode());
}

void MovePlatform::TouchEvent::OnDumpCallback() {
    TouchObsEvent::OnDumpCallback();
    if (MovePlatform* owner = _owner.Get()) owner->OnDump();
}

void MovePlatform::OnDump() {
    // A second flick is ignored, so the flight can't be restarted halfway.
    if (_dumped) return;
    _dumped = true;
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetBodyType(Engine::RigidbodyType2D::Static);
    // A flick under the pause menu waits for the resume to fly.
    if (!isGameStart) {
        // OnObsRecoverState finds this time above zero and starts the flight then.
        _dumpLeft = kDumpSeconds;
        return;
    }
    StartDumpTween(kDumpSeconds);
}

void MovePlatform::StartDumpTween(float seconds) {
    Engine::Node* n = GetNode();
    switch (_dumpDirection) {
        case DumpDirection::Right: _dumpTween = Engine::Tween::MoveX(n, kDumpDistance, seconds); break;
        case DumpDirection::Left: _dumpTween = Engine::Tween::MoveX(n, -kDumpDistance, seconds); break;
        case DumpDirection::Top: _dumpTween = Engine::Tween::MoveY(n, kDumpDistance, seconds); break;
        case DumpDirection::Bottom: _dumpTween = Engine::Tween::MoveY(n, -kDumpDistance, seconds); break;
    }
    Engine::Ref<MovePlatform> self(this);
    // The handle is checked on completion because the tween may outlast the platform.
    _dumpTween.OnComplete([self] {
        if (MovePlatform* me = self.Get()) me->OnMoveDestroy();
    });
}

void MovePlatform::OnMoveDestroy() {
    _isRun = false;
    // With the reference dropped, later calls here no longer reach the body.
    _rigidbody2D.Reset();
    GetNode()->SetActive(false);
}

void MovePlatform::OnObsStopState() {
    ShuttlePlatform::OnObsStopState();
    // The flight is paused rather than killed, so recovering can continue it from the same point.
    if (_dumpTween.IsActive()) _dumpTween.Pause();
}

void MovePlatform::OnObsRecoverState() {
    if (_dumped) {
        if (_dumpLeft > 0) {
            StartDumpTween(_dumpLeft);
            // Cleared once used; otherwise the next pause and resume would start a second flight
            // instead of continuing this one.
            _dumpLeft = 0;
        } else if (_dumpTween.IsActive()) {
            _dumpTween.Play();
        }
        return;  // a thrown platform shuttles no more
    }
    ShuttlePlatform::OnObsRecoverState();
}

bool MovePlatform::TurnAt(Engine::Vec2 local) {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (_direction == Direction::Vertical) {
        if (local.y > recordLocalStartPos.y)
            SetToStart(true);
        else if (local.y < recordLocalEndPos.y)
            SetToStart(false);
    } else {
        // Horizontally, local.x is the near edge and the far edge lies `a` further on. With the
        // end at 10 and a length of 2, the heading turns once local.x passes 8.
        float a = platformWidth;
        if (Engine::BoxCollider2D* box = _collider2D.Get()) {
            const float z = std::fmod(std::fabs(GetNode()->Rotation()), 180.0f);
            // Unturned or turned by 180 degrees, the length lies along the bounds' x. Other angles
            // read y, which holds the length at a quarter turn: -90 becomes 90 and takes y.
            a = z < 0.01f || z > 179.99f ? box->Bounds().size.x : box->Bounds().size.y;
        }
        if (local.x < recordLocalStartPos.x)
            SetToStart(false);
        else if (recordLocalEndPos.x < local.x + a)
            SetToStart(true);
    }
    // False while the body is static, as OnDump makes it; a platform without a body gives true.
    return !(body && body->BodyType() == Engine::RigidbodyType2D::Static);
}

}  // namespace Torvane::Game
