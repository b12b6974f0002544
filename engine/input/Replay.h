#pragma once
// Recorded input played back frame by frame: keys, fingers at world or screen points, and the
// compound gestures players make (tap, drag, swipe, pinch, twist, long press), tilts and shakes.
// The file format is described in docs/replay-format.md. Times are seconds from the start of
// playback; with the fixed 1/120 s headless frame an event at t fires in frame round(t * 120).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Torvane::Engine {

// One primitive input event, after compound gestures are expanded.
struct ReplayEvent {
    // WaitNode holds the replay's clock until the node at `node` is on screen (or `value`
    // seconds have passed, which fails the replay).
    enum class Kind { KeyDown, KeyUp, FingerDown, FingerMove, FingerUp, Acceleration, Axis, Shake, TurnOver, WaitNode };
    Kind kind = Kind::KeyDown;
    int frame = 0;  // frame index from the start of playback
    KeyCode key = KeyCode::None;
    int finger = 0;
    bool world = false;  // `point` is in world units (else screen pixels, bottom-left origin)
    Vec2 point;
    Vec3 vector;  // acceleration; a shake's peak in x
    std::string axis;
    float value = 0;   // axis value; a shake's duration; a wait's timeout in frames
    std::string node;  // a node path from the scene root: the finger goes to its centre
};

class ReplayScript {
public:
    // Times, durations and the end are refused beyond an hour; gestures past two hours from the
    // start, or expanding to more than a million events, are refused too.
    static constexpr double kMaxSeconds = 3600;

    // Parses a replay document; throws LoadError naming the event index and what is wrong.
    static ReplayScript Parse(const Json& doc, int frameRate = 120);
    static ReplayScript Load(const std::string& file, int frameRate = 120);

    const std::vector<ReplayEvent>& Events() const { return events_; }
    // The frame after which the replay counts as finished (its "end", or the last event).
    int EndFrame() const { return endFrame_; }
    const std::string& Level() const { return level_; }  // "brain:3", or empty
    // "start": "boot" plays from the game's first frame (menus and all), not from the level's.
    bool StartsAtBoot() const { return atBoot_; }

private:
    std::vector<ReplayEvent> events_;  // sorted by frame, stable for events of one frame
    int endFrame_ = 0;
    std::string level_;
    bool atBoot_ = false;
};

// Feeds a script into Input, one frame at a time. Call Step once per frame before the engine's
// InputState stage (for example from a PlatformEvents stage hook).
class ReplayPlayer {
public:
    using WorldToScreen = std::function<Vec2(Vec2 world)>;
    // The screen point (pixels, bottom-left origin) of the node at a path when it is on screen.
    using NodeLocator = std::function<std::optional<Vec2>(const std::string& path)>;
    ReplayPlayer(ReplayScript script, WorldToScreen worldToScreen, NodeLocator locateNode = {});

    void Step();
    // Finished after its end, or at the first failure (a node to press or wait for that is not
    // there in time), which Failure() describes.
    bool Finished() const { return frame_ > script_.EndFrame() || !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // Playback frames; frames spent waiting for a node do not count.
    int Frame() const { return frame_; }
    bool Waiting() const { return waited_ > 0; }

private:
    ReplayScript script_;
    WorldToScreen worldToScreen_;
    NodeLocator locateNode_;
    std::string failure_;
    int waited_ = 0;  // frames the current wait has held the clock
    size_t next_ = 0;
    int frame_ = 0;
};

// The key of a name as KeyCodeName writes it ("Space", "LeftArrow", "A", "F11"); None if unknown.
KeyCode KeyFromName(const std::string& name);

}  // namespace Torvane::Engine
