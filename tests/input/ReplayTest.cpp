/*
 * Tests for input replays: JSON scripts are parsed into a list of events stamped with frame
 * numbers, then played back into the engine's input. The first three tests only parse, checking
 * how gestures turn into key and finger events and what error text a bad document gives. The
 * others run a ReplayPlayer, as a rule from a hook on the PlatformEvents stage so that it steps
 * once in each engine frame, and read the result through the static Input calls. Times are in
 * seconds and the replay runs at 120 frames a second, so 0.025 s is frame 3.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "engine/input/Replay.h"

using namespace Torvane::Engine;
using Kind = ReplayEvent::Kind;

// The tap comes first in the document but starts at 0.5 s, while the Space press starts at 0. The
// key events must still lead the list, because events are ordered by time and not by their place
// in the file.
TEST(ReplayTest, GesturesExpandIntoTimedFingerEvents) {
    auto script = ReplayScript::Parse(Json::parse(R"({
        "level": "brain:2", "end": 3.0,
        "events": [
            {"t": 0.5, "action": "tap", "at": [1, 2], "count": 2},
            {"t": 0.0, "key": "Space", "action": "press"},
            {"t": 1.0, "action": "drag", "from": [0, 0], "to": [4, 0], "duration": 0.05, "space": "screen"}
        ]})"));
    EXPECT_EQ(script.Level(), "brain:2");
    // 3.0 s at 120 frames a second.
    EXPECT_EQ(script.EndFrame(), 360);
    const auto& ev = script.Events();
    // This has to be an assert: the lines below index into ev and step an iterator six places in,
    // which a shorter list would not allow.
    ASSERT_GE(ev.size(), 6u);
    EXPECT_EQ(ev[0].kind, Kind::KeyDown);
    EXPECT_EQ(ev[0].frame, 0);
    EXPECT_EQ(ev[1].kind, Kind::KeyUp);
    // The press gives no duration, so this pins the default hold of 12 frames, or 0.1 s.
    EXPECT_EQ(ev[1].frame, 12);
    // Two taps 0.15 s apart, each held 0.05 s, in world units.
    EXPECT_EQ(ev[2].kind, Kind::FingerDown);
    // 0.5 s is frame 60. The hold of 6 frames puts the lift at 66, and the gap of 18 frames puts
    // the second tap at 78.
    EXPECT_EQ(ev[2].frame, 60);
    // A tap that names no space is in world units; the drag asks for "screen" and so must come out
    // with world false.
    EXPECT_TRUE(ev[2].world);
    EXPECT_EQ(ev[3].kind, Kind::FingerUp);
    EXPECT_EQ(ev[3].frame, 66);
    EXPECT_EQ(ev[4].frame, 78);
    // The drag moves every frame and ends where it was told to.
    std::vector<ReplayEvent> drag(ev.begin() + 6, ev.end());
    // The six events skipped are the key's down and up and two pairs for the taps. The drag starts
    // at 1.0 s, after all of them.
    ASSERT_EQ(drag.front().kind, Kind::FingerDown);
    EXPECT_FALSE(drag.front().world);
    ASSERT_EQ(drag.back().kind, Kind::FingerUp);
    EXPECT_EQ(drag.back().point, (Vec2{4, 0}));
    // One down, one up and a move for each of the 6 frames in 0.05 s.
    EXPECT_EQ(drag.size(), 2u + 6u);
}

TEST(ReplayTest, PinchMovesTwoFingersTowardTheCentre) {
    auto script = ReplayScript::Parse(
        Json::parse(R"({"events": [{"t": 0, "action": "pinch", "center": [0, 0], "from": 4, "to": 2, "duration": 0.1}]})"));
    // Both arrays are indexed by the event's finger number, so a pinch may use only fingers 0 and
    // 1.
    Vec2 first[2], last[2];
    bool seen[2] = {false, false};
    for (auto& e : script.Events()) {
        if (e.kind == Kind::FingerDown) first[e.finger] = e.point;
        // The comma joins both assignments under the one if; a semicolon there would mark the
        // finger as seen on every event.
        if (e.kind == Kind::FingerUp) last[e.finger] = e.point, seen[e.finger] = true;
    }
    ASSERT_TRUE(seen[0] && seen[1]);
    // "from" and "to" give the distance between the two fingers, not the distance of each from the
    // centre.
    EXPECT_NEAR(Vec2::Distance(first[0], first[1]), 4, 1e-4);
    EXPECT_NEAR(Vec2::Distance(last[0], last[1]), 2, 1e-4);
}

TEST(ReplayTest, MalformedEventsNameTheirPlace) {
    // Each document has one mistake, and message is a piece of the error text it must produce: a
    // JSON path to the bad value or the wording of the complaint. Matching a piece leaves the rest
    // of the text free to change. As an example of the size limits, an "end" of 3e7 s would be
    // frame 3.6e9, above the int maximum of 2147483647.
    struct Case {
        const char* doc;
        const char* message;
    } cases[] = {
        {R"({"events": [{"action": "tap", "at": [0, 0]}]})", "/events/0"},
        {R"({"events": [{"t": 1, "action": "fly"}]})", "unknown action 'fly'"},
        {R"({"events": [{"t": 1, "key": "Hyper"}]})", "unknown key 'Hyper'"},
        {R"({"events": [{"t": 1, "action": "down"}]})", "exactly one of"},
        {R"({"events": [{"t": 1, "action": "tap", "at": ["a", 0]}]})", "/events/0/at/0"},
        {R"({"events": [], "speed": 2})", "unknown key 'speed'"},
        {R"({"level": "brain:1"})", "needs \"events\""},
        {R"({"start": "menu", "events": []})", "\"start\" is"},
        {R"({"events": [{"t": 1, "action": "wait"}]})", "a wait needs"},
        {R"({"events": [{"t": 1, "action": "wait", "node": "UI/Home", "timeout": 0}]})", "timeout"},
        {R"({"events": [{"t": 1, "action": "drag", "node": "UI/Home"}]})", "pressed with"},
        {R"({"events": [{"t": 1, "action": "turn-over", "duration": 0}]})", "\"duration\" must be above 0"},
        // Sizes that would expand a small file into gigabytes, or frames past what an int holds.
        {R"({"events": [{"t": 0, "action": "tap", "at": [0, 0], "count": 2147483647}]})",
         "/events/0/count: must be from 1 to 1000"},
        {R"({"events": [{"t": 0, "action": "drag", "from": [0, 0], "to": [1, 1], "duration": 1e6}]})",
         "/events/0/duration: seconds must be from 0 to 3600"},
        {R"({"events": [{"t": 0, "action": "tap", "at": [0, 0], "count": 1000, "interval": 3600}]})",
         "runs past 7200 seconds"},
        {R"({"events": [{"t": -1, "key": "Space"}]})", "/events/0/t: seconds must be"},
        {R"({"end": 3e7, "events": []})", "/end: seconds must be"},
        {R"({"events": [{"t": 0, "action": "down", "world": [0, 0], "finger": 2147483647}]})", "/events/0/finger"},
        // Points must be finite and sane: 1e39 is infinite in a float.
        {R"({"events": [{"t": 0, "action": "down", "world": [1e39, -1e39]}]})", "/events/0/world/0: the number"},
        {R"({"events": [{"t": 0, "action": "drag", "from": [0, 0], "to": [3e38, 0]}]})", "/events/0/to: each value"},
        {R"({"events": [{"t": 0, "action": "tilt", "accel": [0, 1e9, 0]}]})", "/events/0/accel"},
    };
    for (const Case& c : cases) {
        try {
            ReplayScript::Parse(Json::parse(c.doc));
            // Reached only when Parse accepted the document. A failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.doc;
        } catch (const LoadError& e) {
            // Only LoadError is caught, so an exception of an unrelated type escapes and fails the
            // test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayTest, PlayerFeedsInputAtTheEventsFrames) {
    Engine engine;
    InputService::Install(engine);
    auto script = ReplayScript::Parse(Json::parse(R"({"events": [
        {"t": 0.025, "key": "Space", "action": "press", "duration": 0.05},
        {"t": 0.05, "action": "down", "world": [1, 1]}]})"));
    // World points go through the converter at the frame they fire.
    ReplayPlayer player(script, [](Vec2 w) { return w * 100.0f; });
    // The hook holds player by reference, so frames may run only while player is alive. One step
    // per frame also keeps the loop counter f equal to the replay's own frame.
    engine.AddStageHook(Stage::PlatformEvents, [&] { player.Step(); });
    std::vector<int> downFrames, touchFrames;
    for (int f = 0; f < 12; ++f) {
        engine.Frame(1.0 / 120);
        if (Input::GetKeyDown(KeyCode::Space)) downFrames.push_back(f);
        if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began) {
            touchFrames.push_back(f);
            EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
        }
    }
    // 0.025 s is frame 3 and 0.05 s is frame 6. Comparing whole vectors also proves that each
    // press began just once.
    EXPECT_EQ(downFrames, std::vector<int>{3});
    EXPECT_EQ(touchFrames, std::vector<int>{6});
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "released 0.05 s later";
    // The finger has no "up" event and is still down here; a replay is finished when its events
    // run out, not when all input is released.
    EXPECT_TRUE(player.Finished());
}

// A controller button presses its own key and the keyboard key it stands for, as a real
// controller does; a turn-over turns the phone upside down and, with a duration, back.
TEST(ReplayTest, ControllerButtonsAndTurnOver) {
    Engine engine;
    InputService::Install(engine);
    Input::SetGyroEnabled(true);
    Input::SetGyroGravity({0, -1, 0});
    auto script = ReplayScript::Parse(Json::parse(R"({"events": [
        {"t": 0.025, "key": "GamepadA", "action": "press", "duration": 0.05},
        {"t": 0.025, "key": "GamepadRightShoulder", "action": "down"},
        {"t": 0.05, "action": "turn-over", "duration": 0.025},
        {"t": 0.1, "action": "turn-over"}]})"));
    ReplayPlayer player(script, [](Vec2 w) { return w; });
    engine.AddStageHook(Stage::PlatformEvents, [&] { player.Step(); });
    std::vector<int> jumps, switches, upsideDown;
    for (int f = 0; f < 14; ++f) {
        engine.Frame(1.0 / 120);
        if (Input::GetKeyDown(KeyCode::Space)) jumps.push_back(f);
        if (Input::GetKeyDown(KeyCode::Tab)) switches.push_back(f);
        if (Input::GyroGravity().y > 0) upsideDown.push_back(f);
    }
    // The key events name only gamepad buttons, so Space and Tab can only have come from the keys
    // those buttons stand for.
    EXPECT_EQ(jumps, std::vector<int>{3});
    EXPECT_EQ(switches, std::vector<int>{3});
    EXPECT_FALSE(Input::GetKey(KeyCode::GamepadA));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "released with its button";
    // "down" has no matching release, unlike "press", so the shoulder button and its Tab stay held
    // to the end.
    EXPECT_TRUE(Input::GetKey(KeyCode::GamepadRightShoulder));
    EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    EXPECT_EQ(upsideDown, (std::vector<int>{6, 7, 8, 12, 13})) << "over at 0.05 s, back at 0.075 s, over at 0.1 s";
    // Input is reached through static calls, not through this engine, and this test has changed
    // the gyro settings.
    Input::Reset();
}

// Boot replays press UI elements by path and wait for nodes; a wait holds the replay's clock, so
// the events after it keep their distance from the moment the node appeared.
TEST(ReplayTest, WaitsHoldTheClockAndPressesFindTheirNodeWhenTheyFire) {
    Engine engine;
    InputService::Install(engine);
    auto script = ReplayScript::Parse(Json::parse(R"({"start": "boot", "events": [
        {"t": 0.0, "action": "wait", "node": "Dialog", "timeout": 1},
        {"t": 0.025, "action": "press", "node": "Dialog/Next"}]})"));
    EXPECT_TRUE(script.StartsAtBoot());
    bool shown = false;
    int frame = 0;
    // The script holds no world points, so the converter is left empty. The lookup gives
    // "Dialog/Next" a point of its own, so the touch position below shows that the press looked up
    // its own path and not the node that was waited for.
    ReplayPlayer player(script, {}, [&](const std::string& path) -> std::optional<Vec2> {
        if (!shown) return std::nullopt;
        return path == "Dialog/Next" ? std::optional<Vec2>(Vec2{640, 360}) : std::optional<Vec2>(Vec2{0, 0});
    });
    engine.AddStageHook(Stage::PlatformEvents, [&] { player.Step(); });
    int downAt = -1;
    for (; frame < 40; ++frame) {
        // Set before the frame runs, so the lookup made during frame 20 is the first to succeed.
        // That is well inside the 1 s timeout, which is 120 frames.
        shown = frame >= 20;
        engine.Frame(1.0 / 120);
        if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began) {
            downAt = frame;
            EXPECT_EQ(Input::GetTouch(0).position, (Vec2{640, 360}));
        }
    }
    EXPECT_EQ(downAt, 23);  // appeared in frame 20, pressed 3 frames (0.025 s) later
    EXPECT_TRUE(player.Failure().empty());

    // A node that never comes fails the replay once the timeout has passed.
    auto never = ReplayScript::Parse(Json::parse(R"({"start": "boot", "events": [
        {"t": 0, "action": "wait", "node": "Nothing", "timeout": 0.1}]})"));
    ReplayPlayer waiting(never, {}, [](const std::string&) { return std::optional<Vec2>(); });
    // Stepped by hand, since no input is read. The timeout of 0.1 s is 12 frames; the limit of 30
    // ends the loop even if the replay never finishes.
    for (int f = 0; f < 30 && !waiting.Finished(); ++f) waiting.Step();
    EXPECT_TRUE(waiting.Finished());
    // The failure text has to name the node that was waited for.
    EXPECT_NE(waiting.Failure().find("Nothing"), std::string::npos);
}
