#pragma once
// The clock of a sequence: tweens and callbacks placed on one timeline. The sequence drives what
// it holds (their own pause and kill by handle do not apply while held; kill by target stops a
// held tween and lets the rest of the sequence run). Items are edited only before the sequence
// begins; a tween offered after that (or to a killed sequence) is killed, as it was meant to run
// inside. The length follows the items, so a held tween's settings may still change until the
// sequence begins. A sequence's own easing defaults to linear.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace Torvane::Engine {

class SequenceTimeline final : public TweenBase {
public:
    SequenceTimeline() { ease = Ease::Linear; }

    float LoopDuration() const override;

    // Each returns false (with a log line) when the item cannot be added.
    bool Append(std::shared_ptr<TweenBase> tween);
    bool Join(std::shared_ptr<TweenBase> tween);  // starts with the item added last
    bool Insert(float atSeconds, std::shared_ptr<TweenBase> tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);  // shifts everything already placed
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float atSeconds, std::function<void()> callback);

    void Kill() override;
    int KillTarget(const Object* target) override;
    bool TweensTarget(const Object* target) const override;

protected:
    void Advance(float from, float to, bool callbacks, bool includeStart) override;
    void Rewind() override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenBase> tween;  // or
        std::function<void()> callback;
    };
    bool CanEdit(const char* what) const;
    void Place(Item item);
    float Eased(float t) const;

    std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
    float minLength_ = 0;      // reached by intervals and callbacks
    float lastStart_ = 0;
};

}  // namespace Torvane::Engine
