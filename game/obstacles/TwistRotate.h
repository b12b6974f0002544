#pragma once
// Makes its node answer a two-finger twist: the node turns with the fingers, kept within
// [`_minAngle`, `_maxAngle`], and when the last finger lifts it settles on the nearest multiple
// of `_snapAngle` (none when 0 or less), so a player need not stop on the exact degree. A level
// object that the player must turn carries it on the node that turns, beside a touch box, so a
// level built from obstacles alone can make any object turnable from its template.
//
// Units: degrees, the node's local z rotation, counter-clockwise.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

class TwistRotate : public Engine::Component {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(TwistRotate* owner) : _owner(owner) {}
        void OnRotateCallback(Engine::Vec3 euler) override;
        void OnPointerUpCallback() override;
        Engine::Ref<TwistRotate> _owner;
    };

    // --- Template settings ---
    float _angle = 0;  // where the node starts
    float _minAngle = -180;
    float _maxAngle = 180;
    float _snapAngle = 0;

    void Awake() override;

    // The node's angle folded into (-180, 180].
    float Angle() const;
    // Turns the node to `degrees`, clamped to the limits.
    void SetAngle(float degrees);
    // Settles the node on the nearest allowed multiple of `_snapAngle`.
    void Snap();

    static void Reflect(Engine::Reflector<TwistRotate>& r) {
        r.Field("_angle", &TwistRotate::_angle);
        r.Field("_minAngle", &TwistRotate::_minAngle);
        r.Field("_maxAngle", &TwistRotate::_maxAngle);
        r.Field("_snapAngle", &TwistRotate::_snapAngle);
    }

private:
    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
