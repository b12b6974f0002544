/*
 * Clamps and scales real frame time; BeginFrame fills the accumulator that ConsumeFixedStep drains
 * one step per call.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Torvane::Engine {

void Time::Reset() {
    delta_ = time_ = unscaledTime_ = accumulator_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = kDefaultTargetFrameRate;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realDeltaSeconds) {
    delta_ = std::clamp(realDeltaSeconds, 0.0, kMaxFrameDelta);
    unscaledTime_ += delta_;
    time_ += delta_ * timeScale_;
    accumulator_ += delta_ * timeScale_;
    ++frameCount_;
}

bool Time::ConsumeFixedStep() {
    // The tolerance keeps 2.4 exact 1/120 s frames from leaving a step behind to rounding.
    constexpr double kTolerance = 1e-9;
    // From an empty accumulator at scale 1, a 0.05 s frame yields two steps and carries 0.01 s
    // over.
    if (accumulator_ + kTolerance < kFixedDelta) return false;
    accumulator_ -= kFixedDelta;
    // A step granted by the tolerance can leave a tiny negative remainder.
    if (accumulator_ < 0) accumulator_ = 0;
    return true;
}

}  // namespace Torvane::Engine
