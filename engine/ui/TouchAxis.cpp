/*
 * Shapes a raw thumb offset into an axis value, eases toward it when inertia is on, then derives
 * the speed value.
 */
#include "engine/ui/TouchAxis.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine {

float TouchAxis::Shape(float raw) const {
    if (!enable) return 0;
    float mag = std::min(1.0f, std::fabs(raw));
    float dead = std::clamp(deadValue, 0.0f, 0.99f);
    if (mag <= dead) return 0;
    // With a dead zone of 0.1, a raw 0.55 gives 0.45 / 0.9 = 0.5. The 0.99 cap keeps the divisor
    // above 0.
    float v = (mag - dead) / (1 - dead);
    if (raw < 0) v = -v;
    return inverted ? -v : v;
}

void TouchAxis::UpdateAxis(float raw, float deltaSeconds) {
    float target = Shape(raw);
    if (HasInertia()) {
        // The exponential makes the easing independent of frame rate, and k stays within 0..1.
        float k = 1 - std::exp(-std::max(0.0f, deltaSeconds) / inertia);
        axisValue += (target - axisValue) * k;
        // Settle instead of creeping toward the target for ever.
        if (std::fabs(target - axisValue) < 1e-3f) axisValue = target;
    } else {
        axisValue = target;
    }
    axisSpeedValue = axisValue * speed;
}

}  // namespace Torvane::Engine
