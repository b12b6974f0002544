/*
 * Passes the building calls of a sequence handle on to the SequenceTimeline behind it. Create
 * starts the timeline through Tween::Start, which may return it already killed; the timeline then
 * refuses later additions itself. On an empty handle the building calls do nothing, and they
 * return the handle in each case, so a chain never breaks.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceTimeline.h"

namespace Torvane::Engine {

Sequence Sequence::Create(const Object* target) {
    auto core = std::make_shared<SequenceTimeline>();
    Tween started = Tween::Start(core, target, "Sequence");
    return Sequence(started.Core());
}

// The cast is unchecked: a Sequence may only be built around a SequenceTimeline, as Create does.
SequenceTimeline* Sequence::Timeline() const { return static_cast<SequenceTimeline*>(core_.get()); }

// `at` matters for kInsert only. The timeline's true or false answer is dropped here.
Sequence& Sequence::Add(Placement where, float at, const std::shared_ptr<TweenBase>& tween) {
    if (!core_) return *this;
    if (!tween) {
        Log::Warning("tween sequence: an empty tween handle was added; ignored");
        return *this;
    }
    switch (where) {
        case kAppend: Timeline()->Append(tween); break;
        case kJoin: Timeline()->Join(tween); break;
        case kInsert: Timeline()->Insert(at, tween); break;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) Timeline()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core_) Timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Torvane::Engine
