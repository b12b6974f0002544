#pragma once
// A timeline of tweens and callbacks, built before it starts:
//
//     Sequence::Create(node)
//         .Append(Tween::LocalMoveY(node, y - 0.3f, 0.3f))
//         .Append(Tween::LocalMoveY(node, y, 0.3f))
//         .SetLoops(-1);
//
// Append places after everything so far, Join beside the item added last, Insert at a time;
// intervals add empty time at the end or the start; callbacks fire as the timeline passes them
// (in both directions on a yoyo loop). Loops, delay, pause, kill and completion work as for a
// single tween. A sequence starts on the next Tweens stage of the running engine.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Torvane::Engine {

class SequenceTimeline;

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;

    // `target` (optional) owns the sequence: destroying it or Tween::Kill(target) kills it all.
    static Sequence Create(const Object* target = nullptr);

    template <class H>
    Sequence& Append(const TweenHandle<H>& tween) {
        return Add(kAppend, 0, tween.Core());
    }
    template <class H>
    Sequence& Join(const TweenHandle<H>& tween) {
        return Add(kJoin, 0, tween.Core());
    }
    template <class H>
    Sequence& Insert(float atSeconds, const TweenHandle<H>& tween) {
        return Add(kInsert, atSeconds, tween.Core());
    }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Tween AsTween() const { return Tween(core_); }

private:
    enum Placement { kAppend, kJoin, kInsert };
    Sequence& Add(Placement where, float at, const std::shared_ptr<TweenBase>& tween);
    SequenceTimeline* Timeline() const;
};

}  // namespace Torvane::Engine
