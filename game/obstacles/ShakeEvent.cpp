/*
 * Waits for one strong enough jolt of the device, then walks the target along its points, one
 * tween per leg. Each leg's completion starts the next through MovePosition, and `_move` holds the
 * current leg so that pausing acts on it.
 */
#include "game/obstacles/ShakeEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

using Engine::Node;

void ShakeEvent::OnShake(Node* target) {
    if (_isShakeEventEnd || !target) return;
    if (Departure(Engine::Input::Acceleration()) > _strength) {
        // Set before the walk begins, so later shakes cannot restart it.
        _isShakeEventEnd = true;
        OnShakeEvent(target);
    }
}

// A reading of (0, 0, -1) gives 0 and (0, 2.5, 0) gives 1.5; a weak reading counts too, (0, 0, 0)
// giving 1.
float ShakeEvent::Departure(Engine::Vec3 a) { return std::fabs(std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) - 1.0f); }

void ShakeEvent::Pause() { _move.Pause(); }

void ShakeEvent::Resume() { _move.Play(); }

void ShakeEvent::OnShakeEvent(Node* target) {
    if (_shakeEventType == ShakeEventType::Move) MovePosition(target, _shakeMovePosList, _moveIndex, [] {});
}

void ShakeEvent::MovePosition(Node* target, const std::vector<ShakeMovePos>& list, int index,
                              std::function<void()> callback) {
    // Also the way out for an empty list or a lost target: the callback still runs.
    if (!target || index < 0 || index >= static_cast<int>(list.size())) {
        if (callback) callback();
        return;
    }
    _moveIndex = index;
    const ShakeMovePos& p = list[static_cast<size_t>(index)];
    Node* parent = target->Parent();
    Engine::Vec2 end = parent ? parent->WorldMatrix().Inverse().ApplyVector(p.pos) : p.pos;
    Engine::Vec3 cur = target->LocalPosition();
    // From (0, 0) to (3, -4) at speed 0.3 the larger difference is 4, so the leg lasts 1.2
    // seconds.
    float duration = std::fabs(std::max(std::fabs(cur.x - end.x), std::fabs(cur.y - end.y)) * speed);
    // The node may be destroyed during the leg; the reference then yields null and the next call
    // ends the walk.
    Engine::Ref<Node> ref(target);
    // The path is copied: the record may be rewritten while the tweens run.
    auto path = std::make_shared<std::vector<ShakeMovePos>>(list);
    _move = Engine::Tween::LocalMove(target, {end, cur.z}, duration);
    _move.SetDelay(p.delay).SetEase(Engine::Ease::Linear).OnComplete([this, ref, path, index, callback] {
        if (index + 1 < static_cast<int>(path->size()))
            MovePosition(ref.Get(), *path, index + 1, callback);
        else if (callback)
            callback();
    });
}

}  // namespace Torvane::Game
