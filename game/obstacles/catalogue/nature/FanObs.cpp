/*
 * Runs the fan from plug to breeze. Waking hangs a drag handler on the plug and starts both
 * flip-books. A lifted finger passes from TouchEvent to OnDragCallback, which tests the socket,
 * locks the plug and starts the snap; the end of the snap calls FixFanState(true). DrawCord
 * compares the plug's position on each update, so the cord follows finger and snap alike without
 * being told by either.
 */
#include "game/obstacles/catalogue/nature/FanObs.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/render/ShapeDef.h"
#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

namespace {
// Where the cord meets the plug, plug-local: at the back of its body, away from the prongs.
constexpr Engine::Vec2 kCordEnd{0.2f, 0.0f};
const Engine::Color kCordColor{0.20f, 0.21f, 0.24f, 1};
const Engine::Color kOutline{0.24f, 0.16f, 0.12f, 1};
}  // namespace

void FanObs::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (FanObs* fan = _fanObs.Get()) fan->OnDragCallback();
}

// All four edges are exclusive: (-1.5, 0.1) goes in, (-1.36, 0) does not. OnDragCallback passes
// the plug's LocalPosition, so the box holds in the space of the plug's parent.
bool FanObs::InSocket(Engine::Vec2 local) {
    return local.x > kSocketMin.x && local.x < kSocketMax.x && local.y > kSocketMin.y && local.y < kSocketMax.y;
}

void FanObs::OnObsAwake() {
    if (Engine::Node* plug = _lineTf.Get()) {
        _touchEvent = std::make_shared<TouchEvent>(this);
        _touchEvent->_touchType = TouchType::Drag;
        _touchEvent->OnAwake(plug);
    } else {
        Util::LogUtil::LogError("FanObs", "no plug on the fan " + GetNode()->Name());
    }
    // Which of the still and turning parts show at first is the template's.
    _bladeSequence = Util::AnimationUtil::PlayFrameAnimation(_fanBladeTf.Get(), kFrameSeconds);
    _windSequence = Util::AnimationUtil::PlayFrameAnimation(_windTf.Get(), kFrameSeconds);
    DrawCord();
}

void FanObs::OnObsUpdate() { DrawCord(); }

void FanObs::OnObsDestroy() {
    _bladeSequence.Kill();
    _windSequence.Kill();
    _snap.Kill();
}

void FanObs::OnObsStopState() {
    _bladeSequence.Pause();
    _windSequence.Pause();
    _snap.Pause();
}

void FanObs::OnObsRecoverState() {
    _bladeSequence.Play();
    _windSequence.Play();
    _snap.Play();
}

void FanObs::OnDragCallback() {
    Engine::Node* plug = _lineTf.Get();
    if (_isLineDone || !plug) return;
    const Engine::Vec3 at = plug->LocalPosition();
    if (!InSocket({at.x, at.y})) return;  // it lies where it was let go, free to be dragged again
    // Set before the snap starts, so another release during those 0.3 s returns at the top and
    // cannot start a second one.
    _isLineDone = true;
    // The plug is the fan's now: no finger takes it out again.
    if (_touchEvent)
        if (Entity2D* receiver = _touchEvent->GetEntity2D()) receiver->Destroy();
    // The callback holds a Ref and tests it when the snap ends, instead of counting on `this`
    // still being there.
    Engine::Ref<FanObs> self(this);
    _snap = Engine::Tween::LocalMove(plug, {kPluggedAt.x, kPluggedAt.y, at.z}, kSnapSeconds).OnComplete([self] {
        FanObs* me = self.Get();
        if (!me) return;
        if (!me->bc_plug.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(me->bc_plug), false);
        me->FixFanState(true);
    });
    // Let go while the level is stopped, the plug waits here until OnObsRecoverState plays the
    // snap.
    if (!isGameStart) _snap.Pause();
}

// The listener hears last, once parts and sound already match `open`, and it hears every call,
// even one that changes nothing.
void FanObs::FixFanState(bool open) {
    _open = open;
    if (Engine::Node* n = _fanBladeTf.Get()) n->SetActive(open);
    if (Engine::Node* n = _windTf.Get()) n->SetActive(open);
    if (Engine::Node* n = _fanBladeStaticTf.Get()) n->SetActive(!open);
    if (Engine::AudioSource* source = _audioSource.Get()) {
        if (open)
            PlayClip(source, bc_fan, true);
        else
            Manager::AudioManager::StopSound(source);
    }
    if (_onFanStateChange) _onFanStateChange(open);
}

void FanObs::DrawCord() {
    Engine::SpriteRenderer* cord = _cord.Get();
    Engine::Node* plug = _lineTf.Get();
    if (!cord || !plug) return;
    const Engine::Vec3 at = plug->LocalPosition();
    // Skips the rebuild while the plug's x and y are unchanged. `_cordDrawnFor` starts at 1e9, so
    // the first call draws.
    if (at.x == _cordDrawnFor.x && at.y == _cordDrawnFor.y) return;
    _cordDrawnFor = at;
    // From the cord's own node to the back of the plug, sagging under its weight.
    Engine::Node* from = cord->GetNode();
    const Engine::Vec2 end = from->InverseTransformPoint(plug->TransformPoint(kCordEnd));
    const float length = std::sqrt(end.x * end.x + end.y * end.y);
    // Control point of the curve: halfway across, and lower the longer the cord. For end (3, 4)
    // the length is 5, giving (1.5, -0.75); for end (-3, -4) it is (-1.5, -2.75), as a plug
    // hanging below pulls it further down.
    const Engine::Vec2 mid{end.x * 0.5f, std::min(0.0f, end.y) * 0.5f - 0.15f - 0.12f * length};
    Engine::ShapeDef line;
    line.kind = Engine::ShapeKind::Path;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, u = 1 - t;
        // Quadratic Bezier from the cord node's origin, whose own term is therefore zero. The 17
        // points run from (0, 0) at i = 0 to exactly `end` at i = 16.
        line.points.push_back({2 * u * t * mid.x + t * t * end.x, 2 * u * t * mid.y + t * t * end.y});
    }
    line.strokeWidth = 0.08f;
    line.fill = kCordColor;
    line.outline = kOutline;
    line.outlineWidth = 0.02f;
    Engine::ShapeSet set;
    set.shapes.push_back(std::move(line));
    cord->SetShapes(std::move(set));
}

}  // namespace Torvane::Game
