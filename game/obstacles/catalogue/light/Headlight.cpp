/*
 * Drives a lamp's sprite, glow, beam and head angle from its type, bind state and finger cover.
 * Bind changes and recovery both go through FixState, which switches a Light lamp or turns an
 * Angle lamp. The cover flag is kept apart from the bind state, so either can change without
 * losing the other.
 */
#include "game/obstacles/catalogue/light/Headlight.h"

#include <cmath>

namespace Torvane::Game {

float Headlight::ShortestAngle(float from, float to) {
    // From 350 to 10, fmod gives -340 and adding 360 makes 20; from 10 to 350 the result is -20. A
    // half turn comes out as 180, never -180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

void Headlight::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (Headlight* h = _headlight.Get()) h->OnCover(true);
}

void Headlight::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (Headlight* h = _headlight.Get()) h->OnCover(false);
}

void Headlight::InitState() {
    if (Engine::Node* head = _angleTf.Get()) head->SetLocalRotation(initAngel);
    if (Shine* beam = _shine.Get()) {
        beam->SetShineType(_shineType);
        beam->SetConductivity(IsConductivity);
        beam->SetLightSize(lightY);
    }
    // FixState never calls ShowLit for an Angle lamp, so it is lit here.
    if (_headlightType == HeadlightType::Angle) ShowLit(true);
    FixState(_state, false);
    // The null check keeps a repeated call from making a second handler.
    if (_clickHideLight && !_touchEvent) {
        _touchEvent = std::make_shared<TouchEvent>(this);
        _touchEvent->_touchType = TouchType::None;
        _touchEvent->OnAwake(GetNode());
    }
}

bool Headlight::IsLit() const { return _headlightType == HeadlightType::Angle || _state == BindState::OPEN; }

void Headlight::ShowLit(bool lit) {
    const size_t i = lit ? 1 : 0;
    if (Engine::SpriteRenderer* r = _renderer.Get(); r && i < _sprites.size()) r->SetSprite(_sprites[i]);
    // Covering puts out the glow and beam only; the sprite still follows `lit`.
    const bool shining = lit && !_isHidden;
    if (Engine::Node* glow = _rayObj.Get()) glow->SetActive(shining);
    if (Shine* beam = _shine.Get()) beam->SetLightState(shining);
}

void Headlight::OnCover(bool covered) {
    _isHidden = covered;
    // Uncovered, the lamp shows what its state gives: a lamp switched off meanwhile stays dark.
    ShowLit(IsLit());
}

void Headlight::OnBindStateChange(BindState state) {
    if (state == _state) return;
    _state = state;
    FixState(state, true);
}

float Headlight::TurnSeconds(float destination) const {
    const float whole = std::fabs(ShortestAngle(initAngel, targetAngle));
    const Engine::Node* head = _angleTf.Get();
    if (whole <= 0 || !head) return 0;
    // With angles 0 and 90, `time` of 2 and the head at 45, either end is 1 second away.
    return time * std::fabs(ShortestAngle(head->LocalRotation(), destination)) / whole;
}

void Headlight::FixState(BindState state, bool animate) {
    _turn.Kill();
    if (_headlightType == HeadlightType::Light) {
        if (state == BindState::OPEN || state == BindState::CLOSE) ShowLit(state == BindState::OPEN);
        return;
    }
    Engine::Node* head = _angleTf.Get();
    if (!head || (state != BindState::OPEN && state != BindState::CLOSE)) return;
    const float destination = state == BindState::OPEN ? targetAngle : initAngel;
    if (!animate) {
        head->SetLocalRotation(destination);
        return;
    }
    if (std::fabs(ShortestAngle(initAngel, targetAngle)) <= 0) return;
    _turn = Engine::Tween::LocalRotate(head, destination, TurnSeconds(destination)).SetEase(ease);
}

}  // namespace Torvane::Game
