#pragma once
// The clock of one tween or sequence: delay, duration, loops, easing, callbacks and a target.
// Handles (Tween, Sequence) share it; the TweenService steps the top-level ones each frame with
// the frame's delta and a sequence steps the ones it holds. Seconds throughout.
//
// Time model: `position` runs from 0 to FullDuration() = delay + duration x loops. Nothing is
// applied during the delay; at its end the tween takes its start values from its target (so a
// tween appended to a sequence starts where the one before it left the target). A loop of a
// yoyo tween runs backwards on every second pass.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Torvane::Engine {

enum class LoopType { Restart = 0, Yoyo = 1 };

class TweenBase {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    TweenBase() = default;
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // --- Settings (set before the tween begins; later changes take effect as they can) ---
    float delay = 0;
    float duration = 0;  // one loop; a sequence computes its own
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    std::function<void()> onStart, onStepComplete, onComplete;

    // The object whose destruction kills this tween; none: the tween lives on its own.
    void SetTarget(const Object* target);
    const Object* Target() const { return target_; }
    bool HasTarget() const { return targetAlive_ != nullptr; }
    // False once the target is freed or marked for destruction.
    bool TargetAlive() const { return !targetAlive_ || (*targetAlive_ && !target_->IsDestroying()); }

    // --- State ---
    bool playing = true;
    bool IsKilled() const { return killed_; }
    // Stops the tween for good (no more motion, no callbacks); a sequence stops what it holds.
    virtual void Kill() { killed_ = true; }
    bool IsBegun() const { return begun_; }
    bool IsComplete() const { return completed_; }
    float Position() const { return position_; }
    TweenBase* Parent() const { return parent_; }
    void SetParent(TweenBase* parent) { parent_ = parent; }

    bool Endless() const { return loops < 0 && LoopDuration() > 0; }
    virtual float LoopDuration() const { return duration; }
    float FullDuration() const;
    // Time into the current loop (0 during the delay), and the time left until completion.
    float Elapsed() const { return begun_ ? within_ : 0; }
    float Remaining() const;
    int CompletedLoops() const { return loopIndex_; }

    // Moves the clock to `time` (seconds from the start, delay included), applying values and,
    // when `callbacks`, firing the callbacks passed on the way (each inside the guard).
    void Goto(float time, bool callbacks = true);
    // Jumps to the end: the end values, the callbacks still ahead, completion. An endless tween
    // ends at the end of its current loop.
    void Complete();

    // Kills this tween if `target` is its target; a sequence also stops the tweens it holds on
    // `target`. Returns how many were killed.
    virtual int KillTarget(const Object* target);
    virtual bool TweensTarget(const Object* target) const { return target && target_ == target && !killed_; }

    // A new tween of the same kind, target, end value, easing and callbacks, starting from the
    // target's current value and lasting `seconds`. Null for kinds that cannot continue.
    virtual std::shared_ptr<TweenBase> CloneFromCurrent(float seconds) const;

protected:
    // Takes the start values from the target (called once, when the delay ends).
    virtual void OnBegin() {}
    // Moves from loop time `from` to `to` (0..LoopDuration(), already turned for a yoyo pass).
    // `includeStart` says whether a callback sitting exactly at `from` is still to fire.
    virtual void Advance(float from, float to, bool callbacks, bool includeStart) = 0;
    // Puts everything back at loop time 0 without callbacks (a restart loop's rewind).
    virtual void Rewind() { Advance(0, 0, false, false); }
    void CopyTimingTo(TweenBase& other) const;

private:
    float LoopTime(int loop, float within) const;
    void RunLoops(int newLoop, float newWithin, bool callbacks, bool fresh = false);

    bool killed_ = false;
    const Object* target_ = nullptr;
    std::shared_ptr<bool> targetAlive_;
    TweenBase* parent_ = nullptr;
    bool begun_ = false;
    bool completed_ = false;
    float position_ = 0;
    int loopIndex_ = 0;
    float within_ = 0;
};

}  // namespace Torvane::Engine
