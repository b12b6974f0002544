#pragma once
// Turns a stream of finger events (down, move, up, cancel) into the per-frame touch list that
// game code polls: each finger with its phase, position, delta since the previous frame and the
// point where it went down. Positions are pixels, bottom-left origin.
//
// Every finger is seen Began in one frame and Ended (or Canceled) in a later one, even when it
// went down and up between two frames; events that would close a touch twice in one frame (an
// up then a new down of the same finger id) wait for the next frame instead of being lost.
#include <vector>

#include "engine/input/Input.h"

namespace Torvane::Engine {

class TouchTracker {
public:
    enum class EventKind { Down, Move, Up, Cancel };

    void Queue(EventKind kind, int fingerId, Vec2 screenPos);
    // Applies the queued events and builds this frame's touches.
    void BeginFrame();
    const std::vector<Touch>& Touches() const { return touches_; }
    void Reset();

private:
    struct Event {
        EventKind kind;
        int fingerId;
        Vec2 pos;
    };
    struct Finger {
        Touch touch;
        Vec2 lastFramePos;
        bool began = false;       // went down this frame
        bool closed = false;      // shows Ended/Canceled this frame
        bool endPending = false;  // lifted in its Began frame: ends next frame
        TouchPhase pendingPhase = TouchPhase::Ended;
        Vec2 pendingPos;
    };
    Finger* Find(int fingerId);
    // False when the event belongs to a later frame.
    bool Apply(const Event& e);

    std::vector<Event> queue_;
    std::vector<Finger> fingers_;  // in press order
    std::vector<Touch> touches_;
};

}  // namespace Torvane::Engine
