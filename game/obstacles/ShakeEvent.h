#pragma once
// Shake-the-phone trigger a level object may carry: once the device's acceleration departs
// from gravity by more than `_strength` (in g), the object walks its path of points. It fires
// once per level. The departure is how far the reading's magnitude lies from 1 g, so a phone
// lying still in any pose never fires, however its axes point.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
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
    // Every frame, after the object's own per-frame hook, while the level runs.
    void OnShake(Engine::Node* target);
    // The departure from gravity of an accelerometer reading, in g.
    static float Departure(Engine::Vec3 reading);
    // The walk holds while the level is paused and goes on with the rest of its way after.
    void Pause();
    void Resume();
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

private:
    Engine::Tween _move;  // the leg of the path under way
};

}  // namespace Torvane::Game
