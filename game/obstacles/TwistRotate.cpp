#include "game/obstacles/TwistRotate.h"

#include <algorithm>
#include <cmath>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

namespace {
float Fold(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}
}  // namespace

void TwistRotate::Awake() {
    if (!std::isfinite(_angle) || !std::isfinite(_minAngle) || !std::isfinite(_maxAngle) || !std::isfinite(_snapAngle)) {
        // A broken template still gives a mirror that stands still rather than one that spins.
        Util::LogUtil::LogError("TwistRotate", "angles not finite", GetNode()->Path());
        _angle = _minAngle = _maxAngle = 0;
        _snapAngle = 0;
    }
    if (_minAngle > _maxAngle) std::swap(_minAngle, _maxAngle);
    SetAngle(_angle);
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Rotate;
    _touchEvent->OnAwake(GetNode());
}

float TwistRotate::Angle() const { return Fold(GetNode()->LocalRotation()); }

void TwistRotate::SetAngle(float degrees) { GetNode()->SetLocalRotation(std::clamp(Fold(degrees), _minAngle, _maxAngle)); }

void TwistRotate::Snap() {
    if (!(_snapAngle > 0)) return;
    float a = std::round(Angle() / _snapAngle) * _snapAngle;
    // The nearest notch may lie just past a limit that is not itself a notch: take the next one in.
    if (a > _maxAngle) a -= _snapAngle;
    if (a < _minAngle) a += _snapAngle;
    SetAngle(a);
}

void TwistRotate::TouchEvent::OnRotateCallback(Engine::Vec3 euler) {
    TouchObsEvent::OnRotateCallback(euler);
    // The base has already turned the node by the step: bring it back within the limits.
    if (TwistRotate* o = _owner.Get()) o->SetAngle(o->Angle());
}

void TwistRotate::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (TwistRotate* o = _owner.Get()) o->Snap();
}

}  // namespace Torvane::Game
