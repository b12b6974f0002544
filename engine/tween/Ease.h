#pragma once
// Easing curves: each maps the linear share of a tween's time t (0..1) to the share of the change
// applied. Back and elastic curves overshoot (values outside 0..1 in between); every curve gives
// 0 at t = 0 and 1 at t = 1.
//
// Templates store an easing as its integer value, so the numbering below is fixed: add new curves
// at the end only. `Unset` stands for "the facility's default" (out-quad).
namespace Torvane::Engine {

enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share for `t` in 0..1 (clamped). Unknown values ease like the default.
float EaseValue(Ease ease, float t);

}  // namespace Torvane::Engine
