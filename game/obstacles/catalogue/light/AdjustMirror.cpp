/*
 * Places a mirror head and sizes its pole for one of two end positions, either at once or by a
 * pair of tweens. Initialisation sets up the beam and, for a dynamic mirror, records both ends
 * before applying the bind state, because every later move reads those recorded points. Stopping
 * kills the tweens where they stand, and recovery starts a new stroke from there towards the
 * stored state.
 */
#include "game/obstacles/catalogue/light/AdjustMirror.h"

#include <cmath>

#include "engine/audio/AudioSource.h"

namespace Torvane::Game {

void AdjustMirror::InitState() {
    const auto i = static_cast<size_t>(_Color);
    if (Engine::SpriteRenderer* r = _renderer.Get(); r && i < _sprites.size()) r->SetSprite(_sprites[i]);
    if (Shine* out = _shine.Get()) {
        out->GetNode()->SetLocalRotation(lightAngel);
        out->SetShineType(_shineType);
        out->SetLightSize(lightY);
        out->SetConductivity(IsConductivity);
    }
    if (Dynamic) {
        FixPosition();
        FixState(_state, false);
    }
}

void AdjustMirror::SetPoleLength(float length) {
    if (Engine::SpriteRenderer* pole = _handleSprite.Get()) pole->SetSize({pole->Size().x, length});
}

// Each end is recorded twice, because the pole's length is read in the pole node's space and the
// head's place in its parent's space.
void AdjustMirror::FixPosition() {
    Engine::Node* self = GetNode();
    const Engine::Vec2 origin = self->Position().xy();
    const Engine::Vec2 s = origin + self->TransformDirection(startPos);
    const Engine::Vec2 e = origin + self->TransformDirection(endPos);
    if (Engine::Node* pole = handleTf.Get()) {
        recordHandleStartPos = {pole->InverseTransformPoint(s), 0};
        recordHandleEndPos = {pole->InverseTransformPoint(e), 0};
    }
    if (Engine::Node* head = mirrorTf.Get()) {
        // The head is placed by its local position: record the points in its parent's space.
        const Engine::Node* space = head->Parent();
        recordMirrorStartPos = {space ? space->InverseTransformPoint(s) : s, 0};
        recordMirrorEndPos = {space ? space->InverseTransformPoint(e) : e, 0};
        head->SetLocalPosition({recordMirrorStartPos.x, recordMirrorStartPos.y, 0});
    }
    SetPoleLength(std::fabs(recordHandleStartPos.y));
}

void AdjustMirror::StopAnimation() {
    if (Engine::AudioSource* a = _audioSource.Get()) a->Stop();
    mirrorAnimation.Kill();
    handleAnimation.Kill();
}

// Running tweens are killed before the state is checked, so a state other than OPEN or CLOSE
// leaves the head where it was.
void AdjustMirror::FixState(BindState state, bool animate) {
    StopAnimation();
    if (state != BindState::OPEN && state != BindState::CLOSE) return;
    const bool open = state == BindState::OPEN;
    const Engine::Vec3 pole = open ? recordHandleEndPos : recordHandleStartPos;
    const Engine::Vec3 target = open ? recordMirrorEndPos : recordMirrorStartPos;
    Engine::Node* head = mirrorTf.Get();
    if (!animate) {
        SetPoleLength(std::fabs(pole.y));
        if (head) head->SetLocalPosition({target.x, target.y, 0});
        return;
    }
    PlayClip(_audioSource.Get(), bc_telescopic);
    const float stroke = std::fabs(recordMirrorStartPos.y - recordMirrorEndPos.y);
    // A zero stroke would divide by zero in the next step.
    if (!head || stroke <= 0) return;
    // With a stroke of 4, `time` of 2 and the head 1 away from its target, the move takes 2 * 1 /
    // 4 = 0.5 seconds.
    const float seconds = time * std::fabs(head->LocalPosition().y - target.y) / stroke;
    Engine::Ref<AdjustMirror> self(this);
    // The pole runs for the same seconds and with the same ease as the head, so the two stay
    // together.
    if (Engine::SpriteRenderer* sprite = _handleSprite.Get())
        handleAnimation = Engine::TweenFloat(
                              sprite, [self] { return self && self->_handleSprite ? self->_handleSprite->Size().y : 0.0f; },
                              [self](const float& v) {
                                  if (self) self->SetPoleLength(v);
                              },
                              std::fabs(pole.y), seconds)
                              .SetEase(ease);
    mirrorAnimation = Engine::Tween::LocalMove(head, {target.x, target.y, 0}, seconds).SetEase(ease);
}

void AdjustMirror::OnBindStateChange(BindState state) {
    if (state == _state) return;
    // Stored even when the mirror isn't dynamic, though only a dynamic one moves.
    _state = state;
    if (Dynamic) FixState(state, true);
}

void AdjustMirror::OnObsRecoverState() {
    if (Dynamic) FixState(_state, true);
}

}  // namespace Torvane::Game
