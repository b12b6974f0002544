/*
 * Keeps tweens and callbacks sorted by start time and plays them from one clock. Append, Join and
 * Insert all end in Place, which also records the start that the next Join will use. Advance gets
 * a stretch of loop time, bends it by the sequence's own easing, then fires the callbacks inside
 * it and moves each tween it has reached to its own local time. Edits are refused once the
 * sequence has begun or been killed.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

bool SequenceTimeline::CanEdit(const char* what) const {
    if (IsKilled()) return false;  // killed on purpose, or built on a dying target (logged then)
    if (IsBegun()) {
        Log::Warning(std::string("tween sequence: ") + what + " ignored, the sequence has already started");
        return false;
    }
    return true;
}

namespace {
// How long an item occupies the timeline (an endless one counts one loop).
float Span(const TweenBase& t) {
    // Insert cuts endless tweens to one loop, but a held tween's settings can still change
    // afterwards, so an endless length has to be handled here too.
    float full = t.FullDuration();
    return full == TweenBase::kEndless ? t.delay + t.LoopDuration() : full;
}
}  // namespace

float SequenceTimeline::LoopDuration() const {
    // Worked out afresh on each call, since a held tween's duration or delay may change after it
    // was added. An item at 0.3 lasting 0.3 beats a minimum of 0.5 and gives 0.6.
    float length = minLength_;
    for (const Item& i : items_) length = std::max(length, i.start + (i.tween ? Span(*i.tween) : 0.0f));
    return length;
}

void SequenceTimeline::Place(Item item) {
    // upper_bound finds the place after items with an equal start, which keeps them in the order
    // they were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](float s, const Item& i) { return s < i.start; });
    lastStart_ = item.start;
    minLength_ = std::max(minLength_, item.start);
    items_.insert(pos, std::move(item));
}

bool SequenceTimeline::Insert(float at, std::shared_ptr<TweenBase> tween) {
    if (!tween) return false;
    // Such a tween is refused but left alive, because it already plays elsewhere.
    if (tween->Parent() || tween->IsBegun() || tween.get() == this) {
        Log::Warning("tween sequence: a tween that is running or already in a sequence cannot be added");
        return false;
    }
    if (!CanEdit("adding a tween")) {
        tween->Kill();
        return false;
    }
    if (tween->IsKilled()) return false;
    if (tween->loops < 0) {
        // An endless item would make the sequence endless without ever reaching what follows.
        Log::Warning("tween sequence: an endless tween runs one loop inside a sequence");
        tween->loops = 1;
    }
    tween->SetParent(this);
    Place({std::max(0.0f, at), std::move(tween), {}});
    return true;
}

// Starts at the current length, so empty time at the end counts: after a 1 s tween and a 0.5 s
// interval the next item starts at 1.5.
bool SequenceTimeline::Append(std::shared_ptr<TweenBase> tween) { return Insert(LoopDuration(), std::move(tween)); }
// lastStart_ is also set by callbacks, so a Join after a callback lines up with that callback.
bool SequenceTimeline::Join(std::shared_ptr<TweenBase> tween) { return Insert(lastStart_, std::move(tween)); }

bool SequenceTimeline::AppendInterval(float seconds) {
    if (!CanEdit("an interval")) return false;
    // Only the minimum length grows; lastStart_ stays, so a Join after an interval still starts
    // with the item before it.
    minLength_ = LoopDuration() + std::max(0.0f, seconds);
    return true;
}

bool SequenceTimeline::PrependInterval(float seconds) {
    if (!CanEdit("an interval")) return false;
    seconds = std::max(0.0f, seconds);
    // Shifting all items by the same amount keeps the list sorted, and lastStart_ must move along
    // for the next Join.
    for (auto& i : items_) i.start += seconds;
    minLength_ += seconds;
    lastStart_ += seconds;
    return true;
}

bool SequenceTimeline::AppendCallback(std::function<void()> callback) {
    return InsertCallback(LoopDuration(), std::move(callback));
}

bool SequenceTimeline::InsertCallback(float at, std::function<void()> callback) {
    if (!CanEdit("a callback")) return false;
    if (!callback) return false;
    Place({std::max(0.0f, at), nullptr, std::move(callback)});
    return true;
}

// Eases the playhead of the whole loop, not the values of the items: with InQuad and a length of
// 2, time 1 becomes 0.25 * 2 = 0.5. Curves that overshoot can give a time below 0 or past the
// length.
float SequenceTimeline::Eased(float t) const {
    if (ease == Ease::Linear) return t;
    const float length = LoopDuration();
    return length > 0 ? EaseValue(ease, t / length) * length : t;
}

void SequenceTimeline::Advance(float from, float to, bool callbacks, bool includeStart) {
    from = Eased(from);
    to = Eased(to);
    // The direction is judged after easing, so a back or elastic curve can take the backward
    // branch during a forward pass.
    if (to >= from) {
        for (size_t k = 0; k < items_.size(); ++k) {
            Item& it = items_[k];
            if (it.start > to) break;
            if (!it.tween) {
                // Counts the end of the stretch but not its start, so a callback at 0.5 fires in
                // the step 0.4 to 0.5 and not again in 0.5 to 0.6. includeStart lets in one that
                // sits exactly on the start.
                if (callbacks && (it.start > from || (includeStart && it.start == from))) {
                    // Runs a copy, so the function stays alive whatever it does to the sequence.
                    auto cb = it.callback;
                    Guard::Run("tween sequence callback", cb);
                }
            } else if (!it.tween->IsKilled()) {
                // The setters hold raw pointers, so the target is checked before each move.
                if (!it.tween->TargetAlive())
                    it.tween->Kill();
                else
                    it.tween->Goto(to - it.start, callbacks);
            }
            // A callback or a held tween may have killed this sequence; nothing after it may run
            // then.
            if (IsKilled()) return;
        }
    } else {
        // Backwards (a yoyo pass): latest first, so the earliest item's values win.
        for (size_t k = items_.size(); k-- > 0;) {
            Item& it = items_[k];
            if (it.start > from) continue;
            if (!it.tween) {
                // The reverse of the forward rule: the end of the stretch counts, its start does
                // not. A callback at the very end of a yoyo loop thus fires once at the turn.
                if (callbacks && it.start >= to && it.start < from) {
                    auto cb = it.callback;
                    Guard::Run("tween sequence callback", cb);
                }
            } else if (!it.tween->IsKilled() && it.tween->IsBegun()) {
                // A playhead before the item's start is held at local time 0, which puts the item
                // back at its beginning.
                if (!it.tween->TargetAlive())
                    it.tween->Kill();
                else
                    it.tween->Goto(std::max(0.0f, to - it.start), callbacks);
            }
            if (IsKilled()) return;
        }
    }
}

void SequenceTimeline::Rewind() {
    // Latest first, as in a backward pass. Items that never began have read no start value, so
    // they are skipped.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& it = items_[k];
        if (it.tween && it.tween->IsBegun() && !it.tween->IsKilled() && it.tween->TargetAlive()) it.tween->Goto(0, false);
    }
}

void SequenceTimeline::Kill() {
    if (IsKilled()) return;
    // Comes before the items, so a call that gets back here from an item's kill returns at the
    // check above.
    TweenBase::Kill();
    for (auto& it : items_)
        if (it.tween) it.tween->Kill();
}

// Killing the sequence's own target counts as 1, however many items go with it; otherwise the
// counts of the items are added up, nested sequences included. A killed item stays in the list.
int SequenceTimeline::KillTarget(const Object* target) {
    if (IsKilled() || !target) return 0;
    if (Target() == target) {
        Kill();
        return 1;
    }
    int n = 0;
    for (auto& it : items_)
        if (it.tween) n += it.tween->KillTarget(target);
    return n;
}

bool SequenceTimeline::TweensTarget(const Object* target) const {
    if (IsKilled() || !target) return false;
    if (Target() == target) return true;
    for (auto& it : items_)
        if (it.tween && it.tween->TweensTarget(target)) return true;
    return false;
}

}  // namespace Torvane::Engine
