/*
 * Turns the linear share of a tween's time into the eased share through one switch. The in curves
 * are mostly written out; many out curves are their mirror image, and most in-out curves join a
 * half-size in curve to its mirror through InOut. EaseValue clamps the time first, so the helpers
 * can count on a value from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Torvane::Engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that touch 1 where they meet. Each subtraction centres t on the low point of its
// piece: t = 0.5 falls in the second, becomes about -0.045 and gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    // The formula alone would end at about 1.0005, so the end value is returned outright.
    if (t >= 1) return 1;
    constexpr float c = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float InElastic(float t) {
    // Mirror of OutElastic: here it is the start that the formula misses, by about -0.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

// Builds the in-out form of a curve from its in form.
template <class F>
float InOut(F in, float t) {
    // The first half plays the in curve at double speed and half height, the second half plays it
    // mirrored. With a square curve t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float InPow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float OutPow(float t, int n) { return 1 - InPow(1 - t, n); }

}  // namespace

float EaseValue(Ease ease, float t) {
    // Also keeps the square roots of the circular curves from getting a negative argument.
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOut([](float x) { return InPow(x, 2); }, t);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOut([](float x) { return InPow(x, 3); }, t);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOut([](float x) { return InPow(x, 4); }, t);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOut([](float x) { return InPow(x, 5); }, t);
        // The exponential curves are shifted so that they meet 0 and 1 exactly at the ends.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut([](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); }, t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: return InOut([](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); }, t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
    }
    // Reached only by a number outside the enum, such as one cast from a stored integer.
    return OutPow(t, 2);
}

}  // namespace Torvane::Engine
