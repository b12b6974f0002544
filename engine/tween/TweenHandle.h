#pragma once
// The controls shared by Tween and Sequence handles. A handle is a cheap shared reference to a
// tween's clock; every call on an empty handle or a killed tween does nothing, so callers can
// keep handles of finished tweens and kill them again safely. Setters return the handle, so a
// tween reads as one line:
//
//     Tween::Move(node, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//
// Settings belong before the tween begins (the end of its delay). A tween held by a sequence is
// driven by the sequence: its own Pause, Play and Complete do not apply.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenBase.h"

namespace Torvane::Engine {

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenBase> core) : core_(std::move(core)) {}

    // --- Settings ---
    Self& SetEase(Ease ease) {
        if (core_) core_->ease = ease == Ease::Unset ? kDefaultEase : ease;
        return Me();
    }
    Self& SetDelay(float seconds) {
        if (core_) core_->delay = seconds > 0 ? seconds : 0;
        return Me();
    }
    // `count` passes (-1: endless; 0 counts as 1), each restarting or running back (yoyo).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            core_->loopType = type;
        }
        return Me();
    }
    // Kill by target and destruction of the target apply to this object from now on.
    Self& SetTarget(const Object* target) {
        if (core_) core_->SetTarget(target);
        return Me();
    }
    // Runs on the unscaled frame delta (menus that animate while the game's time is scaled).
    Self& SetIgnoreTimeScale(bool ignore = true) {
        if (core_) core_->ignoreTimeScale = ignore;
        return Me();
    }
    // Callbacks run inside the exception guard. A killed tween calls none of them.
    Self& OnStart(std::function<void()> callback) {
        if (core_) core_->onStart = std::move(callback);
        return Me();
    }
    Self& OnStepComplete(std::function<void()> callback) {  // at the end of every loop
        if (core_) core_->onStepComplete = std::move(callback);
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        if (core_) core_->onComplete = std::move(callback);
        return Me();
    }

    // --- Control ---
    // With `complete`, first jumps to the end values and runs the callbacks still ahead.
    void Kill(bool complete = false) {
        if (!core_ || core_->IsKilled()) return;
        if (complete) core_->Complete();
        core_->Kill();
    }
    void Pause() {
        if (core_) core_->playing = false;
    }
    void Play() {
        if (core_) core_->playing = true;
    }
    // Jumps to the end (an endless tween: the end of its current loop), runs the callbacks on
    // the way and the completion; the tween is then finished.
    void Complete() {
        if (core_ && !core_->IsKilled()) {
            core_->Complete();
            core_->Kill();
        }
    }

    // --- State ---
    bool IsActive() const { return core_ && !core_->IsKilled(); }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->IsComplete(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    explicit operator bool() const { return IsActive(); }
    // One loop's length, without the delay.
    float Duration() const { return core_ ? core_->LoopDuration() : 0; }
    float Delay() const { return core_ ? core_->delay : 0; }
    // Time into the current loop (0 during the delay), and its share of the loop (0..1).
    float Elapsed() const { return core_ ? core_->Elapsed() : 0; }
    float ElapsedPercentage() const {
        float d = Duration();
        return d > 0 ? Elapsed() / d : (IsComplete() ? 1.0f : 0.0f);
    }
    // Seconds until completion, delay and loops included (infinity when endless).
    float Remaining() const { return core_ ? core_->Remaining() : 0; }
    int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }

    const std::shared_ptr<TweenBase>& Core() const { return core_; }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    std::shared_ptr<TweenBase> core_;
};

}  // namespace Torvane::Engine
