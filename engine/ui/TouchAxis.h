#pragma once
// One axis of an on-screen stick: turns the thumb's normalised offset (-1..1 along the axis) into
// the value game code reads. Inside the dead zone the value is 0; beyond it the value is rescaled
// so that it still reaches +-1 at the rim. The speed value is the value times `speed` (a stick that
// drives something directly reads it as units per second). An axis with inertia eases toward the
// thumb's value instead of following it at once, so it keeps running briefly after a release.
//
// The direction state remembers which way the axis last crossed its threshold, for the stick's
// press-and-hold direction events.
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

struct TouchAxis {
    // --- Settings ---
    std::string name;        // the engine input axis the stick's key simulation reads
    bool enable = true;      // a disabled axis always reads 0
    bool inverted = false;   // the value's sign is flipped (the direction events are not)
    float deadValue = 0.1f;  // share of the radius that reads 0
    float speed = 1;         // speed value per unit of value
    float threshold = 0.5f;  // |value| that counts as a direction for the direction events
    bool isInertia = false;
    float inertia = 0.1f;  // seconds the value takes to cover most of a change (1 - 1/e)

    static void Reflect(Reflector<TouchAxis>& r) {
        r.Field("name", &TouchAxis::name);
        r.Field("enable", &TouchAxis::enable);
        r.Field("inverted", &TouchAxis::inverted);
        r.Field("deadValue", &TouchAxis::deadValue);
        r.Field("speed", &TouchAxis::speed);
        r.Field("threshold", &TouchAxis::threshold);
        r.Field("isInertia", &TouchAxis::isInertia);
        r.Field("inertia", &TouchAxis::inertia);
    }

    // --- State ---
    float axisValue = 0;
    float axisSpeedValue = 0;
    // 0 none, +1 or -1: the side the axis crossed its threshold to, until it comes back to 0.
    int directionState = 0;

    void InitAxis() {
        ResetAxis();
        directionState = 0;
    }
    // Takes the thumb's offset for this frame (`raw` -1..1) over `deltaSeconds`.
    void UpdateAxis(float raw, float deltaSeconds);
    // Back to rest at once.
    void ResetAxis() { axisValue = axisSpeedValue = 0; }
    bool HasInertia() const { return isInertia && inertia > 0; }
    // The value with dead zone and inversion applied, without inertia.
    float Shape(float raw) const;
};

}  // namespace Torvane::Engine
