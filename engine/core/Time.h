#pragma once
// The frame clock. Game code reads time only from here, never from the wall clock.
// Seconds throughout. Physics and FixedUpdate run on a fixed 0.02 s step fed by an accumulator.
#include <cstdint>

namespace Torvane::Engine {

class Time {
public:
    static constexpr double kFixedDelta = 0.02;
    static constexpr int kDefaultTargetFrameRate = 120;
    // A frame longer than this (a debugger stop, a slow load) is clamped so the accumulator does
    // not run dozens of fixed steps at once.
    static constexpr double kMaxFrameDelta = 0.1;

    static float DeltaTime() { return static_cast<float>(delta_ * timeScale_); }
    static float UnscaledDeltaTime() { return static_cast<float>(delta_); }
    static float FixedDeltaTime() { return static_cast<float>(kFixedDelta); }
    static double TimeSinceStart() { return time_; }
    static double UnscaledTimeSinceStart() { return unscaledTime_; }
    static uint64_t FrameCount() { return frameCount_; }
    static float TimeScale() { return static_cast<float>(timeScale_); }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : kDefaultTargetFrameRate; }
    // True while FixedUpdate and the physics step run.
    static bool InFixedStep() { return inFixedStep_; }

    // --- Driven by the engine loop ---
    static void Reset();
    static void BeginFrame(double realDeltaSeconds);
    // Takes one fixed step out of the accumulator when it holds one.
    static bool ConsumeFixedStep();
    static void SetInFixedStep(bool v) { inFixedStep_ = v; }
    static double Accumulator() { return accumulator_; }

private:
    static inline double delta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double timeScale_ = 1;
    static inline double accumulator_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = kDefaultTargetFrameRate;
    static inline bool inFixedStep_ = false;
};

}  // namespace Torvane::Engine
