/*
 * Collects finger events as they arrive and turns them into one touch list per frame. Queue only
 * stores; BeginFrame drops the fingers that closed in the previous frame, promotes ends that were
 * held back, then passes the queue through Apply and rebuilds the list from the finger records.
 * Events that Apply refuses go back into the queue in order, so the touches change only in
 * BeginFrame or Reset.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace Torvane::Engine {

void TouchTracker::Queue(EventKind kind, int fingerId, Vec2 screenPos) { queue_.push_back({kind, fingerId, screenPos}); }

void TouchTracker::Reset() {
    queue_.clear();
    fingers_.clear();
    touches_.clear();
}

// The pointer aims into fingers_, so it holds only until that vector grows or shrinks; null means
// there is no record of that finger.
TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    for (auto& f : fingers_)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

bool TouchTracker::Apply(const Event& e) {
    Finger* f = Find(e.fingerId);
    // A finger whose touch already closed this frame (or will close next frame) takes no more
    // events until that touch is gone.
    if (f && (f->closed || f->endPending)) return false;
    switch (e.kind) {
        case EventKind::Down: {
            if (f) {
                Log::Warning("Input: finger " + std::to_string(e.fingerId) + " went down while already down; ignored");
                return true;
            }
            Finger nf;
            nf.touch.fingerId = e.fingerId;
            nf.touch.phase = TouchPhase::Began;
            nf.touch.position = e.pos;
            nf.touch.pressPosition = e.pos;
            nf.lastFramePos = e.pos;
            nf.began = true;
            fingers_.push_back(nf);
            return true;
        }
        case EventKind::Move:
            if (!f) {
                Log::Warning("Input: move of finger " + std::to_string(e.fingerId) + " that is not down; ignored");
                return true;
            }
            f->touch.position = e.pos;
            return true;
        case EventKind::Up:
        case EventKind::Cancel: {
            if (!f) {
                Log::Warning("Input: release of finger " + std::to_string(e.fingerId) + " that is not down; ignored");
                return true;
            }
            TouchPhase end = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            // A cancel keeps the last known position and ignores the one in the event.
            Vec2 pos = e.kind == EventKind::Up ? e.pos : f->touch.position;
            if (f->began) {
                f->endPending = true;
                f->pendingPhase = end;
                f->pendingPos = pos;
            } else {
                f->touch.position = pos;
                f->touch.phase = end;
                f->closed = true;
            }
            return true;
        }
    }
    return true;
}

void TouchTracker::BeginFrame() {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) {
                                      return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
                                  }),
                   fingers_.end());
    for (auto& f : fingers_) {
        // Taken before a pending end moves the finger, so the closing frame's delta includes the
        // distance to the release point.
        f.lastFramePos = f.touch.position;
        f.began = false;
        f.closed = false;
        if (f.endPending) {
            f.endPending = false;
            f.closed = true;
            f.touch.phase = f.pendingPhase;
            f.touch.position = f.pendingPos;
        }
    }

    std::vector<Event> events;
    // Down, up, down of finger 0 in one batch: frame 1 shows Began and requeues the second down,
    // frame 2 shows Ended and requeues it again, frame 3 erases the old record and shows a new
    // Began. Swapping empties queue_ so that refused events can be appended during the walk.
    events.swap(queue_);
    std::vector<int> deferredIds;
    for (const Event& e : events) {
        // Once one event of a finger waits, the later ones wait behind it to keep their order.
        bool waiting = std::find(deferredIds.begin(), deferredIds.end(), e.fingerId) != deferredIds.end();
        if (waiting || !Apply(e)) {
            if (!waiting) deferredIds.push_back(e.fingerId);
            queue_.push_back(e);
        }
    }

    touches_.clear();
    for (auto& f : fingers_) {
        Touch& t = f.touch;
        if (f.began) {
            t.phase = TouchPhase::Began;
            // A press at x 10 moved to 14 in the same frame reports position 14 and delta 0;
            // pressPosition stays 10.
            t.deltaPosition = {};
        } else {
            t.deltaPosition = t.position - f.lastFramePos;
            if (!f.closed) t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
}

}  // namespace Torvane::Engine
