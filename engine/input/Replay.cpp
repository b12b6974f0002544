/*
 * Turns a JSON list of timed events into primitive input events and plays them into Input frame by
 * frame. EventReader expands each JSON object, gestures included, into events stamped with a frame
 * number and appends them to the script's list. Parse then sorts that list by frame, which
 * playback depends on, and works out the end frame. ReplayPlayer::Step fires what is due in the
 * current frame and advances its own clock, except while an event waits for a node. Errors in the
 * document are thrown as LoadError, while a failure during playback is kept as text and stops the
 * player.
 */
#include "engine/input/Replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/JsonReader.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {
// Bounds that keep a small file from expanding into gigabytes of events or frames past what an
// int counts: no level takes an hour, and no finger makes a million moves.
constexpr double kMaxSeconds = ReplayScript::kMaxSeconds;
// The most taps a single "tap" event may ask for.
constexpr int kMaxCount = 1000;
constexpr size_t kMaxEvents = 1'000'000;
// Finger numbers in a replay run from 0 to 9.
constexpr int kMaxFinger = 9;
// Also limits the finger distances of a pinch or twist.
constexpr float kMaxCoordinate = 1e6f;  // world units or pixels
constexpr float kMaxG = 100.0f;         // accelerometer readings and shake strength

// Reads one event object, expanding gestures into primitive events.
class EventReader {
public:
    // Appends to `out` and reports through `ctx`, both held by reference, so they must outlive the
    // reader.
    EventReader(std::vector<ReplayEvent>& out, int frameRate, ReadContext& ctx) : out_(out), rate_(frameRate), ctx_(ctx) {}

    // The order of the tests matters. "down" and "up" are actions of keys and of fingers, so an
    // object with a "key" is taken as a key event first. A wait carries a "node" too, so it has to
    // be recognised before the test that turns a node into a press.
    void Read(const Json& e) {
        ctx_.Expect(e.is_object(), "an event object", e);
        e_ = &e;
        if (!e.contains("t")) ctx_.Fail("an event needs a time \"t\" >= 0");
        // Every frame of the event is counted from here. At 120 frames a second, t = 0.5 starts at
        // frame 60.
        start_ = Frame(Seconds("t", 0));
        std::string action = String("action", "");
        if (e.contains("key")) return Key(action);
        if (action == "wait") return Wait();
        if (e.contains("node")) return PressNode(action);
        if (action == "down" || action == "move" || action == "up") return Finger(action);
        if (action == "tap") return Tap();
        if (action == "longpress") return Hold(Seconds("duration", 1.0f));
        // A swipe is a drag with a shorter default duration: 12 frames instead of 36 at 120 frames
        // a second.
        if (action == "drag" || action == "swipe") return Drag(action == "swipe" ? 0.1f : 0.3f);
        if (action == "pinch") return TwoFinger(false);
        if (action == "twist") return TwoFinger(true);
        if (action == "tilt") return Accel(start_, Vector3("accel", kMaxG));
        if (action == "shake") return Shake();
        if (action == "turn-over") return TurnOver();
        if (action == "axis") return Axis();
        ctx_.Fail("unknown action '" + action + "'");
    }

private:
    // Frames are counted in 64 bits: a time within kMaxSeconds always fits, and so does any sum
    // of a few of them, which Push then holds to the replay's bounds.
    int64_t Frame(double seconds) const { return std::llround(seconds * rate_); }
    // The minimum of one frame keeps a down and its up in different frames: 0.001 s at 120 frames
    // a second rounds to 0 and becomes 1.
    int64_t Frames(double seconds, int64_t atLeast = 1) const { return std::max(atLeast, Frame(seconds)); }

    // A missing key gives the fallback. The PathScope adds the key to the error path, so a value
    // of the wrong type is reported at its own field.
    float Number(const char* key, float fallback) {
        if (!e_->contains(key)) return fallback;
        PathScope s(ctx_, key);
        float v = 0;
        FieldCodec<float>::Read((*e_)[key], v, ctx_);
        return v;
    }
    // A time or a duration: 0 to kMaxSeconds.
    float Seconds(const char* key, float fallback) {
        float v = Number(key, fallback);
        if (v < 0 || v > kMaxSeconds) {
            // The scope opened inside Number has closed by now, so the key is put back on the path
            // for the range error.
            PathScope s(ctx_, key);
            ctx_.Fail("seconds must be from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
        }
        return v;
    }
    // Both bounds are inclusive, and the fallback is returned without being checked against them.
    int Integer(const char* key, int fallback, int lo, int hi) {
        if (!e_->contains(key)) return fallback;
        PathScope s(ctx_, key);
        int v = 0;
        FieldCodec<int>::Read((*e_)[key], v, ctx_);
        if (v < lo || v > hi) ctx_.Fail("must be from " + std::to_string(lo) + " to " + std::to_string(hi));
        return v;
    }
    std::string String(const char* key, const char* fallback) {
        if (!e_->contains(key)) return fallback;
        PathScope s(ctx_, key);
        std::string v;
        FieldCodec<std::string>::Read((*e_)[key], v, ctx_);
        return v;
    }
    // The comparison is negated so that a NaN, for which every ordered comparison is false, is
    // refused along with values that are too large.
    void Bounded(std::initializer_list<float> values, float limit) {
        for (float v : values)
            if (!(std::fabs(v) <= limit)) ctx_.Fail("each value must lie within +-" + std::to_string(limit));
    }
    // Has no fallback: the point is required. The missing-key error is raised before the key joins
    // the path, so it points at the event itself.
    Vec2 Vector2(const char* key) {
        if (!e_->contains(key)) ctx_.Fail(std::string("missing \"") + key + "\"");
        PathScope s(ctx_, key);
        Vec2 v;
        FieldCodec<Vec2>::Read((*e_)[key], v, ctx_);
        Bounded({v.x, v.y}, kMaxCoordinate);
        return v;
    }
    Vec3 Vector3(const char* key, float limit) {
        if (!e_->contains(key)) ctx_.Fail(std::string("missing \"") + key + "\"");
        PathScope s(ctx_, key);
        Vec3 v;
        FieldCodec<Vec3>::Read((*e_)[key], v, ctx_);
        Bounded({v.x, v.y, v.z}, limit);
        return v;
    }
    int FingerId() { return Integer("finger", 0, 0, kMaxFinger); }
    // A point given as "world": [x, y] or "screen": [x, y].
    void Point(Vec2& p, bool& world) {
        // Equal flags mean that both keys are given or neither is, and both cases are refused.
        bool w = e_->contains("world"), s = e_->contains("screen");
        if (w == s) ctx_.Fail("a finger event needs exactly one of \"world\" or \"screen\"");
        world = w;
        p = Vector2(w ? "world" : "screen");
    }
    // Compound gestures name their points by role; "space" says which space they are in.
    bool GestureSpace() {
        // Returns true for world units, which is also the default when "space" is left out.
        std::string space = String("space", "world");
        if (space != "world" && space != "screen") ctx_.Fail("\"space\" must be \"world\" or \"screen\"");
        return space == "world";
    }

    // Takes the event by value, so a caller can change the kind of its own copy and push it again
    // for the matching release. The frame is checked while still 64 bits wide, before the cast to
    // int. The limit is twice kMaxSeconds because an event may start at the last allowed second
    // and then last as long again: 864000 frames at 120 a second.
    void Push(ReplayEvent ev, int64_t frame) {
        if (frame > Frame(2 * kMaxSeconds))
            ctx_.Fail("the event runs past " + std::to_string(static_cast<int>(2 * kMaxSeconds)) + " seconds");
        // Checked before each append, so a gesture that expands too far stops at the limit instead
        // of filling memory first.
        if (out_.size() >= kMaxEvents)
            ctx_.Fail("the replay expands to more than " + std::to_string(kMaxEvents) + " input events");
        ev.frame = static_cast<int>(frame);
        out_.push_back(std::move(ev));
    }
    void FingerEvent(ReplayEvent::Kind kind, int64_t frame, int finger, Vec2 p, bool world) {
        ReplayEvent ev;
        ev.kind = kind;
        ev.finger = finger;
        ev.point = p;
        ev.world = world;
        Push(ev, frame);
    }

    // An action of "down" or "up" gives one event. "press", or no action at all, gives a down and
    // an up, 12 frames apart by default at 120 frames a second.
    void Key(const std::string& action) {
        KeyCode key = KeyFromName(String("key", ""));
        if (key == KeyCode::None) ctx_.Fail("unknown key '" + String("key", "") + "'");
        ReplayEvent ev;
        ev.key = key;
        if (action == "down" || action == "up") {
            ev.kind = action == "down" ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp;
            Push(ev, start_);
            return;
        }
        // Reached only when the action is neither down nor up; an empty one passes as a press.
        if (action != "press" && !action.empty()) ctx_.Fail("a key event's action is down, up or press");
        ev.kind = ReplayEvent::Kind::KeyDown;
        Push(ev, start_);
        ev.kind = ReplayEvent::Kind::KeyUp;
        Push(ev, start_ + Frames(Seconds("duration", 0.1f)));
    }

    void Finger(const std::string& action) {
        Vec2 p;
        bool world;
        Point(p, world);
        auto kind = action == "down"   ? ReplayEvent::Kind::FingerDown
                    : action == "move" ? ReplayEvent::Kind::FingerMove
                                       : ReplayEvent::Kind::FingerUp;
        FingerEvent(kind, start_, FingerId(), p, world);
    }

    // Repeats a down and up pair `count` times at the same point, with `interval` frames from one
    // down to the next.
    void Tap() {
        bool world = GestureSpace();
        Vec2 at = Vector2("at");
        int count = Integer("count", 1, 1, kMaxCount);
        int64_t hold = Frames(Seconds("duration", 0.05f));
        // The next down must come after the previous up, so the interval is at least hold + 1.
        // With a duration of 0.2 s (24 frames) and the default interval of 0.15 s (18 frames), it
        // becomes 25: the taps run over frames 0 to 24, then 25 to 49.
        int64_t interval = Frames(Seconds("interval", 0.15f), hold + 1);
        int finger = FingerId();
        for (int64_t i = 0; i < count; ++i) {
            int64_t f = start_ + i * interval;
            FingerEvent(ReplayEvent::Kind::FingerDown, f, finger, at, world);
            FingerEvent(ReplayEvent::Kind::FingerUp, f + hold, finger, at, world);
        }
    }

    // The finger gets no moves between its down and its up, and even a duration of 0 holds it for
    // one frame.
    void Hold(float seconds) {
        bool world = GestureSpace();
        Vec2 at = Vector2("at");
        int finger = FingerId();
        FingerEvent(ReplayEvent::Kind::FingerDown, start_, finger, at, world);
        FingerEvent(ReplayEvent::Kind::FingerUp, start_ + Frames(seconds), finger, at, world);
    }

    // Plays as down, optional pause, one move a frame, optional pause, up. Without pauses, a drag
    // of 0.3 s from frame 0 at 120 frames a second goes down at 0, moves in frames 1 to 36 and
    // lifts at 37.
    void Drag(float defaultDuration) {
        bool world = GestureSpace();
        Vec2 from = Vector2("from"), to = Vector2("to");
        int finger = FingerId();
        // Uses Frame and not Frames, so that a hold of 0 adds no pause at all.
        int64_t holdBefore = Frame(Seconds("hold", 0));
        int64_t frames = Frames(Seconds("duration", defaultDuration));
        int64_t holdAfter = Frame(Seconds("holdAfter", 0));
        int64_t f = start_;
        FingerEvent(ReplayEvent::Kind::FingerDown, f, finger, from, world);
        f += holdBefore;
        // Starts at 1 because the down already placed the finger at `from`. The last step has a
        // fraction of exactly 1, so the drag ends on `to`.
        for (int64_t i = 1; i <= frames; ++i)
            FingerEvent(ReplayEvent::Kind::FingerMove, f + i, finger,
                        Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), world);
        // The extra frame puts the up after the last move, even when there is no "holdAfter".
        FingerEvent(ReplayEvent::Kind::FingerUp, f + frames + holdAfter + 1, finger, to, world);
    }

    // Two fingers about a centre: a pinch changes their distance, a twist their angle.
    void TwoFinger(bool twist) {
        bool world = GestureSpace();
        Vec2 c = Vector2("center");
        int64_t frames = Frames(Seconds("duration", 0.5f));
        float a0, a1, d0, d1;
        // "from" and "to" are angles in degrees for a twist but distances between the fingers for
        // a pinch. Whichever of the two does not change gets equal start and end values, so the
        // same interpolation serves both gestures.
        if (twist) {
            d0 = d1 = Number("radius", 1.0f);
            a0 = Number("from", 0) * kDeg2Rad;
            a1 = Number("to", 90) * kDeg2Rad;
        } else {
            a0 = a1 = Number("angle", 0) * kDeg2Rad;
            d0 = Number("from", 2.0f);
            d1 = Number("to", 1.0f);
        }
        Bounded({d0, d1}, kMaxCoordinate);
        // Angles in degrees; a few turns at most, so the sines stay exact.
        Bounded({a0, a1}, 360 * 16 * kDeg2Rad);
        // Gives a finger's position at fraction t. Finger 1 is turned by half a circle to sit
        // opposite finger 0, each at half the distance from the centre. A pinch with "from" 2 and
        // angle 0 starts with the fingers at c + (1, 0) and c - (1, 0).
        auto place = [&](int finger, float t) {
            float a = Lerp(a0, a1, t) + (finger ? kPi : 0.0f), d = Lerp(d0, d1, t) * 0.5f;
            return c + Vec2{std::cos(a), std::sin(a)} * d;
        };
        // Finger 1 lands one frame after finger 0, and the moves begin only when both are down.
        // With the default 0.5 s at 120 frames a second, the downs are in frames 0 and 1, the
        // moves in 2 to 61 and the ups in 62 and 63.
        for (int finger = 0; finger < 2; ++finger)
            FingerEvent(ReplayEvent::Kind::FingerDown, start_ + finger, finger, place(finger, 0), world);
        for (int64_t i = 1; i <= frames; ++i)
            for (int finger = 0; finger < 2; ++finger)
                FingerEvent(ReplayEvent::Kind::FingerMove, start_ + 1 + i, finger,
                            place(finger, static_cast<float>(i) / static_cast<float>(frames)), world);
        for (int finger = 0; finger < 2; ++finger)
            FingerEvent(ReplayEvent::Kind::FingerUp, start_ + frames + 2 + finger, finger, place(finger, 1), world);
    }

    void Accel(int64_t frame, Vec3 g) {
        ReplayEvent ev;
        ev.kind = ReplayEvent::Kind::Acceleration;
        ev.vector = g;
        Push(ev, frame);
    }

    // A shake: the input module's own burst of strong readings on top of the steady tilt.
    void Shake() {
        ReplayEvent ev;
        ev.kind = ReplayEvent::Kind::Shake;
        // The duration stays in seconds here, unlike a wait's timeout, and the peak travels in
        // vector.x. Step hands both to Input::InjectShake.
        ev.value = Seconds("duration", Input::kShakeSeconds);
        ev.vector = {Number("strength", Input::kShakePeakG), 0, 0};
        Bounded({ev.vector.x}, kMaxG);
        Push(ev, start_);
    }

    // The device turned upside down (or back, when it already is); with a "duration", turned
    // back again after it.
    void TurnOver() {
        ReplayEvent ev;
        ev.kind = ReplayEvent::Kind::TurnOver;
        Push(ev, start_);
        if (!e_->contains("duration")) return;
        const float seconds = Seconds("duration", 0);
        if (seconds <= 0) ctx_.Fail("\"duration\" must be above 0");
        // The same event is used again, since a second turn undoes the first.
        Push(ev, start_ + Frames(seconds));
    }

    // A UI element (or any node) pressed by its path: a tap at its centre, found when it fires.
    void PressNode(const std::string& action) {
        // The point is left unset, because Step looks up the node's position when each event
        // fires. Both the down and the up carry the path, so the node must still be on screen for
        // the release.
        if (action != "press" && action != "tap") ctx_.Fail("a node is pressed with \"action\": \"press\"");
        std::string path = String("node", "");
        if (path.empty()) ctx_.Fail("\"node\" needs a path");
        ReplayEvent ev;
        ev.node = path;
        ev.finger = FingerId();
        ev.kind = ReplayEvent::Kind::FingerDown;
        Push(ev, start_);
        ev.kind = ReplayEvent::Kind::FingerUp;
        Push(ev, start_ + Frames(Seconds("duration", 0.05f)));
    }

    void Wait() {
        ReplayEvent ev;
        ev.kind = ReplayEvent::Kind::WaitNode;
        ev.node = String("node", "");
        if (ev.node.empty()) ctx_.Fail("a wait needs the \"node\" to wait for");
        float timeout = Seconds("timeout", 10);
        if (timeout <= 0) ctx_.Fail("\"timeout\" must be above 0");
        // Step counts this limit in frames, so 10 s becomes 1200 at 120 frames a second. The
        // seconds are kept in vector.x for the failure message alone.
        ev.value = static_cast<float>(Frames(timeout));
        ev.vector = {timeout, 0, 0};
        Push(ev, start_);
    }

    void Axis() {
        ReplayEvent ev;
        ev.kind = ReplayEvent::Kind::Axis;
        ev.axis = String("axis", "");
        if (ev.axis.empty()) ctx_.Fail("an axis event needs \"axis\"");
        // A value out of range is clamped to -1 or 1, not refused like other numbers.
        ev.value = Clamp(Number("value", 0), -1, 1);
        Push(ev, start_);
    }

    std::vector<ReplayEvent>& out_;
    int rate_;
    ReadContext& ctx_;
    // Points at the object that Read was given and must not be used after that object is gone.
    const Json* e_ = nullptr;
    int64_t start_ = 0;
};
}  // namespace

// Searches the names in turn and matches them exactly, including case. Index 0 is left out of the
// search.
KeyCode KeyFromName(const std::string& name) {
    for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
        if (name == KeyCodeName(static_cast<KeyCode>(i))) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

ReplayScript ReplayScript::Parse(const Json& doc, int frameRate) {
    ReplayScript script;
    ReadContext ctx;
    ctx.Expect(doc.is_object(), "a replay object", doc);
    // Refusing unknown keys makes a misspelt one an error instead of a setting silently ignored.
    // "description" and "version" are accepted but not read.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k != "events" && k != "end" && k != "level" && k != "description" && k != "version" && k != "start")
            ctx.Fail("unknown key '" + k + "'");
    }
    if (doc.contains("start")) {
        PathScope s(ctx, "start");
        std::string start;
        FieldCodec<std::string>::Read(doc["start"], start, ctx);
        if (start != "boot" && start != "level") ctx.Fail("\"start\" is \"boot\" or \"level\"");
        script.atBoot_ = start == "boot";
    }
    if (doc.contains("level")) {
        PathScope s(ctx, "level");
        FieldCodec<std::string>::Read(doc["level"], script.level_, ctx);
    }
    if (!doc.contains("events")) ctx.Fail("a replay needs \"events\"");
    const Json& events = doc["events"];
    {
        PathScope s(ctx, "events");
        ctx.Expect(events.is_array(), "an array", events);
        // One reader serves the whole array and writes straight into the script's list.
        EventReader reader(script.events_, frameRate, ctx);
        for (size_t i = 0; i < events.size(); ++i) {
            PathScope e(ctx, i);
            reader.Read(events[i]);
        }
    }
    // Gestures overlap, so the list is not yet in frame order: a drag from 0 s writes events up to
    // frame 37 before a tap at 0.1 s adds one for frame 12. Step stops at the first event that is
    // not due and needs them sorted. The stable sort keeps file order within a frame.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    int last = script.events_.empty() ? 0 : script.events_.back().frame;
    script.endFrame_ = last;
    if (doc.contains("end")) {
        PathScope s(ctx, "end");
        float end = 0;
        FieldCodec<float>::Read(doc["end"], end, ctx);
        if (end < 0 || end > kMaxSeconds)
            ctx.Fail("seconds must be from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
        // An "end" can lengthen the replay but not cut events off: with the last event in frame
        // 180, an end of 1 s still gives 180.
        script.endFrame_ = std::max(last, static_cast<int>(std::llround(end * frameRate)));
    }
    return script;
}

// Reading and parsing the JSON have their own try block, because their errors only need the file
// name in front. Errors from Parse carry a JSON path, which is looked up in the kept text to find
// a line number.
ReplayScript ReplayScript::Load(const std::string& file, int frameRate) {
    std::string text;
    Json doc;
    try {
        text = JsonReader::ReadFile(file);
        doc = JsonReader::Parse(text);
    } catch (const LoadError& e) {
        throw LoadError(file + ": " + e.what());
    }
    try {
        return Parse(doc, frameRate);
    } catch (const LoadError& e) {
        // The event's path gives its line, as for every other file.
        if (!e.JsonPath().empty()) {
            size_t at = JsonReader::OffsetOf(text, e.JsonPath());
            if (at != std::string::npos) {
                TextPosition p = JsonReader::PositionOf(text, at);
                throw LoadError(file + ": line " + std::to_string(p.line) + ": " + e.what());
            }
        }
        throw LoadError(file + ": " + e.what());
    }
}

// Both callbacks may be empty. Without worldToScreen, world points are used unchanged; without
// locateNode, presses on nodes fail and waits run until they time out.
ReplayPlayer::ReplayPlayer(ReplayScript script, WorldToScreen worldToScreen, NodeLocator locateNode)
    : script_(std::move(script)), worldToScreen_(std::move(worldToScreen)), locateNode_(std::move(locateNode)) {}

namespace {
// A controller button held by a replay presses what a real controller's does: its own key and the
// keyboard key it stands for, both held as the controller's.
void PressKey(KeyCode key, bool down) {
    // A key without a twin is injected alone, as a keyboard key.
    const KeyCode twin = GamepadKeyboardTwin(key);
    const KeySource source = twin == KeyCode::None ? KeySource::Keyboard : KeySource::Gamepad;
    for (KeyCode k : {key, twin}) {
        if (k == KeyCode::None) continue;
        if (down)
            Input::InjectKeyDown(k, source);
        else
            Input::InjectKeyUp(k, source);
    }
}
}  // namespace

// Fires the events due in this frame, then advances the clock. After a failure it does nothing.
void ReplayPlayer::Step() {
    if (!failure_.empty()) return;
    const auto& events = script_.Events();
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
        const ReplayEvent& e = events[next_];
        // World points are converted when the event fires, not when the script is loaded.
        Vec2 p = (e.world && worldToScreen_) ? worldToScreen_(e.point) : e.point;
        if (e.kind == ReplayEvent::Kind::WaitNode) {
            if (locateNode_ && locateNode_(e.node)) {
                // Clearing the count gives the next wait its full time. The loop goes on, so
                // events due in the same frame still fire in this Step.
                waited_ = 0;
                continue;
            }
            // The clock stands still while the wait holds; it fails once its time is up.
            if (++waited_ > static_cast<int>(e.value)) {
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%g", e.vector.x);
                failure_ = std::string("waited ") + seconds + " s for " + e.node + ", which never appeared";
                Log::Error("replay: " + failure_);
            }
            // Leaving here advances neither next_ nor frame_, so the next Step tries the same wait
            // again and all later events shift by the time waited. With a limit of 120 frames, the
            // wait holds for 120 Steps and fails on the 121st.
            return;
        }
        if (!e.node.empty()) {
            std::optional<Vec2> at = locateNode_ ? locateNode_(e.node) : std::nullopt;
            if (!at) {
                failure_ = "cannot press " + e.node + ": it is not on screen";
                Log::Error("replay: " + failure_);
                return;
            }
            p = *at;
        }
        switch (e.kind) {
            case ReplayEvent::Kind::KeyDown: PressKey(e.key, true); break;
            case ReplayEvent::Kind::KeyUp: PressKey(e.key, false); break;
            case ReplayEvent::Kind::FingerDown: Input::InjectFingerDown(e.finger, p); break;
            case ReplayEvent::Kind::FingerMove: Input::InjectFingerMove(e.finger, p); break;
            case ReplayEvent::Kind::FingerUp: Input::InjectFingerUp(e.finger, p); break;
            case ReplayEvent::Kind::Acceleration: Input::SetAcceleration(e.vector); break;
            case ReplayEvent::Kind::Axis: Input::InjectAxis(e.axis, e.value); break;
            case ReplayEvent::Kind::Shake: Input::InjectShake(e.value, e.vector.x); break;
            case ReplayEvent::Kind::TurnOver: Input::TurnOver(); break;
            case ReplayEvent::Kind::WaitNode: break;
        }
    }
    ++frame_;
}

}  // namespace Torvane::Engine
