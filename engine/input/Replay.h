#pragma once
// Recorded input played back frame by frame: keys, fingers at world or screen points, and the
// compound gestures players make (tap, drag, swipe, pinch, twist, long press), tilts and shakes.
// The file format is described in docs/replay-format.md. Times are seconds from the start of
// playback; with the fixed 1/120 s headless frame an event at t fires in frame round(t * 120).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Torvane::Engine {

// One primitive input event, after compound gestures are expanded.
struct ReplayEvent {
    enum class Kind { KeyDown, KeyUp, FingerDown, FingerMove, FingerUp, Acceleration, Axis, Shake };
    Kind kind = Kind::KeyDown;
    int frame = 0;       // frame index from the start of playback
    KeyCode key = KeyCode::None;
    int finger = 0;
    bool world = false;  // `point` is in world units (else screen pixels, bottom-left origin)
    Vec2 point;
    Vec3 vector;         // acceleration; a shake's peak in x
    std::string axis;
    float value = 0;     // axis value; a shake's duration
};

class ReplayScript {
public:
    // Parses a replay document; throws LoadError naming the event index and what is wrong.
    static ReplayScript Parse(const Json& doc, int frameRate = 120);
    static ReplayScript Load(const std::string& file, int frameRate = 120);

    const std::vector<ReplayEvent>& Events() const { return events_; }
    // The frame after which the replay counts as finished (its "end", or the last event).
    int EndFrame() const { return endFrame_; }
    const std::string& Level() const { return level_; }  // "brain:3", or empty

private:
    std::vector<ReplayEvent> events_;  // sorted by frame, stable for events of one frame
    int endFrame_ = 0;
    std::string level_;
};

// Feeds a script into Input, one frame at a time. Call Step once per frame before the engine's
// InputState stage (for example from a PlatformEvents stage hook).
class ReplayPlayer {
public:
    using WorldToScreen = std::function<Vec2(Vec2 world)>;
    ReplayPlayer(ReplayScript script, WorldToScreen worldToScreen);

    void Step();
    bool Finished() const { return frame_ > script_.EndFrame(); }
    int Frame() const { return frame_; }

private:
    ReplayScript script_;
    WorldToScreen worldToScreen_;
    size_t next_ = 0;
    int frame_ = 0;
};

// The key of a name as KeyCodeName writes it ("Space", "LeftArrow", "A", "F11"); None if unknown.
KeyCode KeyFromName(const std::string& name);

}  // namespace Torvane::Engine
