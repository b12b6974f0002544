/*
 * Rocks a pivot between two angles while the bind state is OPEN. Waking, a changed state and a
 * recover each go through FixMoveState, which for OPEN runs one tilt from the present angle to the
 * end it is heading for. Once that tilt completes, an endless two-leg sequence takes over. Both
 * phases keep isToStart pointing at the next end, and stopping leaves it untouched.
 */
#include "game/obstacles/catalogue/platforms/AnglePlatform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/PhysicsMaterialUtil.h"

namespace Torvane::Game {

// The remainder keeps its sign and lies within one full turn, so a single correction is enough.
// From 10 to 350 gives 340, then -20; a half turn either way comes out as +180.
float AnglePlatform::ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

void AnglePlatform::OnObsAwake() {
    if (_physicsMaterialType == PhysicsMaterialType::Customize)
        for (auto* r : {_rendererLeft.Get(), _rendererRight.Get()})
            if (r) Util::PhysicsMaterialUtil::SetPhysicsValue(r->GetNode(), _friction, 0);
    BindTarget();
    InitState();
    FixMoveState(_state);
}

void AnglePlatform::BindTarget() {
    std::vector<Engine::Node*> list;
    for (const auto& t : bindTargets)
        if (Engine::Node* n = t.Get()) list.push_back(n);
    Util::ObsUtil::BindTransform(_angleTf.Get(), list);
}

void AnglePlatform::InitState() {
    // A direction that is neither Left nor Right passes both tests and shows both arms.
    const bool right = _platformDirection != AnglePlatformDirection::Left;
    const bool left = _platformDirection != AnglePlatformDirection::Right;
    if (Engine::SpriteRenderer* r = _rendererRight.Get()) r->GetNode()->SetActive(right);
    if (Engine::SpriteRenderer* l = _rendererLeft.Get()) l->GetNode()->SetActive(left);
    FixSprite();
    if (Engine::Node* pivot = _angleTf.Get()) pivot->SetLocalRotation(startAngle);
    for (auto* arm : {_rendererLeft.Get(), _rendererRight.Get()}) {
        if (!arm) continue;
        const float h = arm->Size().y;
        arm->SetSize({platformWidth, h});
        if (auto* box = arm->GetNode()->GetComponent<Engine::BoxCollider2D>()) {
            box->SetSize({platformWidth, h});
            // Half a width of offset makes the box start at the arm's origin: width 2 covers x
            // from 0 to 2.
            box->SetOffset({platformWidth / 2, 0});
        }
    }
}

void AnglePlatform::FixSprite() {
    // An index beyond the list leaves the arms with the sprites they already have.
    const auto i = static_cast<size_t>(_Color);
    if (i >= _sprites.size()) return;
    for (auto* arm : {_rendererLeft.Get(), _rendererRight.Get()})
        if (arm) arm->SetSprite(_sprites[i]);
}

void AnglePlatform::OnBindStateChange(BindState state) {
    if (state == _state) return;
    _state = state;
    FixMoveState(state);
}

float AnglePlatform::TiltSeconds(float target) const {
    // Signed, shortest-way angles: the engine reports 0..360, so comparing raw magnitudes
    // would make a return from -30 to 0 look like a 330 degree trip.
    const float swing = std::fabs(ShortestAngle(startAngle, endAngle));
    const Engine::Node* pivot = _angleTf.Get();
    if (swing <= 0 || !pivot) return 0;
    // With ends -30 and 30 and `time` 2, a pivot at 345 heading for 30 has 45 of 60 degrees left,
    // so 1.5 s. The check above keeps a zero swing from dividing.
    return time * std::fabs(ShortestAngle(pivot->LocalRotation(), target)) / swing;
}

void AnglePlatform::FixMoveState(BindState state) {
    if (state != BindState::OPEN) {
        // A state other than OPEN and CLOSE leaves a running motion alone.
        if (state == BindState::CLOSE) StopAnimation();
        return;
    }
    StopAnimation();
    Engine::Node* pivot = _angleTf.Get();
    if (!pivot || std::fabs(ShortestAngle(startAngle, endAngle)) <= 0) return;
    const float target = isToStart ? startAngle : endAngle;
    Engine::Ref<AnglePlatform> self(this);
    _tilt = Engine::Tween::LocalRotate(pivot, target, TiltSeconds(target)).SetEase(ease).OnComplete([self] {
        AnglePlatform* me = self.Get();
        if (!me) return;
        // The heading must flip before the loop is built, since the loop takes its first leg from
        // it.
        me->isToStart = !me->isToStart;
        me->StartAngleLoopAnimation();
    });
}

void AnglePlatform::StartAngleLoopAnimation() {
    Engine::Node* pivot = _angleTf.Get();
    if (!pivot) return;
    Engine::Ref<AnglePlatform> self(this);
    auto arrive = [self](bool toStart) {
        return [self, toStart] {
            if (AnglePlatform* me = self.Get()) me->isToStart = toStart;
        };
    };
    // Each leg's callback names the end that comes next: after arriving at the start, isToStart
    // becomes false. A stop in mid-leg therefore still knows where the pivot was going.
    const float first = isToStart ? startAngle : endAngle, second = isToStart ? endAngle : startAngle;
    const bool afterFirst = !isToStart, afterSecond = isToStart;
    _sequence = Engine::Sequence::Create(pivot);
    _sequence.Append(Engine::Tween::LocalRotate(pivot, first, time).SetEase(ease).OnComplete(arrive(afterFirst)))
        .Append(Engine::Tween::LocalRotate(pivot, second, time).SetEase(ease).OnComplete(arrive(afterSecond)))
        .SetLoops(-1);
}

void AnglePlatform::StopAnimation() {
    _tilt.Kill();
    _sequence.Kill();
    if (Engine::Node* pivot = _angleTf.Get()) Engine::Tween::Kill(pivot);
}

}  // namespace Torvane::Game
