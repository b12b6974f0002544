#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"

namespace Torvane::Engine {

namespace {
// A frame can pass at most this many loops of a very short looping tween; beyond it the loops
// in between are skipped rather than replayed one by one.
constexpr int kMaxLoopsPerStep = 64;

void Fire(const char* where, const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace itself
    Guard::Run(where, copy);
}
}  // namespace

void TweenBase::SetTarget(const Object* target) {
    target_ = target;
    targetAlive_ = target ? target->AliveFlag() : nullptr;
}

float TweenBase::FullDuration() const {
    const float d = LoopDuration();
    if (d <= 0) return delay;
    if (loops < 0) return kEndless;
    return delay + d * static_cast<float>(std::max(loops, 1));
}

float TweenBase::Remaining() const {
    const float full = FullDuration();
    return full == kEndless ? kEndless : std::max(0.0f, full - position_);
}

float TweenBase::LoopTime(int loop, float within) const {
    return (loopType == LoopType::Yoyo && (loop & 1)) ? LoopDuration() - within : within;
}

void TweenBase::Goto(float time, bool callbacks) {
    if (killed_) return;
    const float full = FullDuration();
    time = std::clamp(time, 0.0f, full);
    if (begun_ && time == position_) return;  // nothing moves: keep off values others may set
    position_ = time;

    if (time < delay) {
        // Only a parent rewinding us lands here after we began: show the start values.
        if (begun_) RunLoops(0, 0, false);
        completed_ = false;
        return;
    }

    bool fresh = false;
    if (!begun_) {
        begun_ = true;
        fresh = true;
        loopIndex_ = 0;
        within_ = 0;
        OnBegin();
        if (callbacks) Fire("tween start", onStart);
        if (killed_) return;
    }

    const float d = LoopDuration();
    int loop = 0;
    float within = 0;
    if (d > 0) {
        if (time >= full) {
            loop = std::max(loops, 1) - 1;
            within = d;
        } else {
            const float local = time - delay;
            loop = static_cast<int>(std::floor(local / d));
            within = std::clamp(local - static_cast<float>(loop) * d, 0.0f, d);
        }
    }
    // The first pass starts at loop time 0 with callbacks sitting at 0 still to fire.
    RunLoops(loop, within, callbacks, fresh);
    if (killed_) return;

    if (time >= full) {
        if (!completed_) {
            completed_ = true;
            if (callbacks) {
                Fire("tween step completion", onStepComplete);
                if (killed_) return;
                Fire("tween completion", onComplete);
            }
        }
    } else {
        completed_ = false;
    }
}

void TweenBase::RunLoops(int newLoop, float newWithin, bool callbacks, bool fresh) {
    const float d = LoopDuration();
    if (newLoop < loopIndex_) {
        // Moving back across loops (a parent rewinding us): start that loop afresh.
        loopIndex_ = newLoop;
        Rewind();
        within_ = 0;
        Advance(LoopTime(newLoop, 0), LoopTime(newLoop, newWithin), false, false);
        within_ = newWithin;
        return;
    }
    if (newLoop - loopIndex_ > kMaxLoopsPerStep) {
        loopIndex_ = newLoop - 1;
        within_ = 0;
        if (loopType == LoopType::Restart) Rewind();
    }
    bool includeStart = fresh;
    while (loopIndex_ < newLoop) {
        Advance(LoopTime(loopIndex_, within_), LoopTime(loopIndex_, d), callbacks, includeStart);
        if (killed_) return;
        if (callbacks) Fire("tween step completion", onStepComplete);
        if (killed_) return;
        ++loopIndex_;
        within_ = 0;
        includeStart = false;
        if (loopType == LoopType::Restart) {
            Rewind();
            includeStart = true;
        }
    }
    Advance(LoopTime(loopIndex_, within_), LoopTime(loopIndex_, newWithin), callbacks, includeStart);
    within_ = newWithin;
}

void TweenBase::Complete() {
    if (killed_) return;
    if (Endless()) loops = (begun_ ? loopIndex_ : 0) + 1;
    Goto(FullDuration(), true);
}

int TweenBase::KillTarget(const Object* target) {
    if (killed_ || !target || target_ != target) return 0;
    Kill();
    return 1;
}

std::shared_ptr<TweenBase> TweenBase::CloneFromCurrent(float) const { return nullptr; }

void TweenBase::CopyTimingTo(TweenBase& other) const {
    other.ease = ease;
    other.ignoreTimeScale = ignoreTimeScale;
    other.onStart = onStart;
    other.onStepComplete = onStepComplete;
    other.onComplete = onComplete;
    other.target_ = target_;
    other.targetAlive_ = targetAlive_;
}

}  // namespace Torvane::Engine
