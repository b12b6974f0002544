#pragma once
// Shake-the-phone trigger a level object may carry: once the device's acceleration passes
// `_strength` (in g, positive direction of any axis), the object walks its path of points.
// It fires once per level.
#include <functional>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/obstacles/ShakeMovePos.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

enum class ShakeEventType : int32_t { Move = 0 };

struct ShakeEvent {
    float _strength = 1;  // g
    ShakeEventType _shakeEventType = ShakeEventType::Move;
    float speed = 0.3f;  // seconds per world unit of the larger coordinate difference
    std::vector<ShakeMovePos> _shakeMovePosList;
    bool _isShakeEventEnd = false;
    int _moveIndex = 0;

    virtual ~ShakeEvent() = default;
    // Every frame, after the object's own per-frame hook.
    void OnShake(Engine::Node* target);
    virtual void OnShakeEvent(Engine::Node* target);
    // Tweens `target` through list[index..] in turn, then calls `callback`.
    void MovePosition(Engine::Node* target, const std::vector<ShakeMovePos>& list, int index,
                      std::function<void()> callback);

    static void Reflect(Engine::Reflector<ShakeEvent>& r) {
        r.Field("_strength", &ShakeEvent::_strength);
        r.Field("_shakeEventType", &ShakeEvent::_shakeEventType);
        r.Field("speed", &ShakeEvent::speed);
        r.Field("_shakeMovePosList", &ShakeEvent::_shakeMovePosList);
    }
};

}  // namespace Torvane::Game
