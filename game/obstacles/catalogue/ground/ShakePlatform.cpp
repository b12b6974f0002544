/*
 * Lays out ropes, board and colliders from the two lengths at awake, then turns the whole node by
 * a fixed step per update, reversing at the limits. When the board can be split off, the touch
 * event passes a swipe on to the platform, which gives the board another parent so that the swing
 * no longer carries it.
 */
#include "game/obstacles/catalogue/ground/ShakePlatform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

namespace {
// The drawn heights of the rope pieces for the rope length their art was drawn at.
constexpr float kArtRope = 2.94f, kArtTop = 1.19f, kArtBottom = 1.75f;
// The board hangs this far above the rope's end (the art's attachment point).
constexpr float kBoardLift = 0.8f + 0.3f;
}  // namespace

void ShakePlatform::OnObsAwake() { InitState(); }

void ShakePlatform::InitState() {
    const float R = _ropeLength, L = _platformLength;
    if (Engine::SpriteRenderer* top = _topRenderer.Get()) {
        // The pieces share the rope as 1.19 to 1.75, which add up to 2.94: a rope of 5.88 gives
        // 2.38 and 3.5.
        top->SetSize({top->size.x, R * kArtTop / kArtRope});
        const Engine::Vec3 p = top->GetNode()->LocalPosition();
        top->GetNode()->SetLocalPosition({p.x, 0, p.z});
    }
    if (Engine::SpriteRenderer* bottom = _bottomRenderer.Get()) {
        bottom->SetSize({bottom->size.x, R * kArtBottom / kArtRope});
        bottom->GetNode()->SetLocalPosition({0, kBoardLift - R, 0});
    }
    if (Engine::BoxCollider2D* box = _boxCollider2D.Get()) {
        box->SetSize({L, R});
        // The box's top edge stays 0.8 above the origin at any length: a rope of 2.94 puts the
        // centre at -0.67 and the bottom at -2.14.
        box->SetOffset({0, -R / 2 + 0.8f});
    }
    if (Engine::SpriteRenderer* board = _platform.Get()) {
        board->GetNode()->SetLocalPosition({0, kBoardLift - R, 0});
        board->SetSize({L, board->size.y});
        if (Engine::BoxCollider2D* c = _platformBoxCollider2D.Get())
            c->SetSize({L, board->size.y > 0 ? board->size.y : c->Size().y});
    }
    // A second InitState must not create a second touch event.
    if (_isSplit && !_touchEvent) {
        _touchEvent = std::make_shared<TouchEvent>(this);
        _touchEvent->_touchType = TouchType::Swipe;
        _touchEvent->_swipeCount = kSwipeCount;
        _touchEvent->OnAwake(GetNode());
    }
}

void ShakePlatform::OnObsUpdate() {
    if (!_isAnimation) return;
    Engine::Node* self = GetNode();
    const Engine::Vec3 e = self->LocalEulerAngles();
    float a = std::fmod(e.z, 360.0f);
    if (a < 0) a += 360;
    if (_isRight) {
        a += kStep;
        // Angles are kept within 0 to 360, so the left half of the swing reads 330 to 360. Without
        // the test against 180, an angle of 350 would count as past +30.
        if (a >= kLimit && a < 180) _isRight = false;
    } else {
        a -= kStep;
        if (a < 0) a += 360;
        if (a > 180 && a <= 360 - kLimit) _isRight = true;  // at -30, as at +30
    }
    self->SetLocalEulerAngles({e.x, e.y, a});
}

void ShakePlatform::TouchEvent::OnSwipeCallback() {
    TouchObsEvent::OnSwipeCallback();
    if (ShakePlatform* p = _owner.Get()) p->OnSwipeCallback();
}

void ShakePlatform::OnSwipeCallback() {
    if (_isDone) return;
    Engine::SpriteRenderer* board = _platform.Get();
    if (!board) return;
    // Marked only once a board is found, so a swipe without one does not use up the single cut.
    _isDone = true;
    Engine::Node* n = board->GetNode();
    BaseRescue* root = GetRescueGame();
    n->SetParent(root && root->GetNode() ? root->GetNode() : GetNode()->Parent(), true);
    if (auto* body = n->GetComponent<Engine::Rigidbody2D>()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

}  // namespace Torvane::Game
