// Drags, pinches, twists and the hand-over between fingers, through real fingers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/MouseTouchEmulator.h"
#include "engine/input/Replay.h"
#include "game/obstacles/Entity2D.h"
#include "tests/gestures/GestureFixture.h"

namespace Torvane::Test {
namespace {

using namespace Torvane::Engine;
using Game::TouchType;

using DragAndPinchTest = GestureFixture;

// Compares each axis on its own, in world units. The default tolerance suits positions that come
// from finger moves; checks of values that should not have moved pass a tighter one.
void ExpectNear(Vec2 a, Vec2 b, float tol = 0.02f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(DragAndPinchTest, DragFollowsOnlyPastItsThresholdAndKeepsTheFingersOffset) {
    auto probe = MakeTouchable(TouchType::Drag, {0, 0}, {2, 2});
    // The press is off the node's centre by (0.5, 0.5), and that offset holds for the whole drag:
    // a finger at (1.5, 0.5) puts the node at (1, 0), and one at (-2.5, 3.5) puts it at (-3, 3).
    Down(0, {0.5f, 0.5f});
    Move(0, {0.55f, 0.55f});
    EXPECT_EQ(probe->drags, 0) << "0.07 units asked for: below 0.1";
    ExpectNear(touchable->Position().xy(), {0, 0}, 1e-4f);
    Move(0, {1.5f, 0.5f});
    EXPECT_EQ(probe->drags, 1);
    ExpectNear(touchable->Position().xy(), {1, 0});
    Move(0, {-2.5f, 3.5f});
    ExpectNear(touchable->Position().xy(), {-3, 3});
    ExpectNear(probe->_target, {-3, 3});
    Up(0, {-2.5f, 3.5f});
    EXPECT_EQ(probe->ups, 1);
}

TEST_F(DragAndPinchTest, DragInsideLimitsStopsAtTheBoxEdgeWhileTheFingerGoesOn) {
    // The level root is moved so that the world box and the parent-local box differ.
    Root()->GetNode()->SetPosition(Vec2{1, 0});
    auto probe = MakeTouchable(TouchType::Drag, {1, 0}, {1, 1}, [](ProbeTouchEvent& p) {
        p._isDragLimit = true;
        p._leftBottom = {0, -1};  // world
        p._rightTop = {3, 1};
    });
    // The limits were given in world space and are now held relative to the parent: with the root
    // at x = 1, the range 0 to 3 becomes -1 to 2.
    ExpectNear(probe->_leftBottom, {-1, -1});
    ExpectNear(probe->_rightTop, {2, 1});
    Down(0, {1, 0});
    // The finger ends at (7, 3), far outside the box. Each axis is clamped on its own, so the node
    // rests in the corner (3, 1).
    for (int i = 1; i <= 10; ++i) Move(0, {1 + 0.6f * i, 0.3f * i});
    ExpectNear(touchable->Position().xy(), {3, 1});
    Move(0, {-4, -4});
    ExpectNear(touchable->Position().xy(), {0, -1});
    // Back inside the box the node is under the finger again at once: the distance the finger
    // travelled outside is not carried over.
    Move(0, {2, 0.5f});
    ExpectNear(touchable->Position().xy(), {2, 0.5f});
    Up(0, {2, 0.5f});
}

TEST_F(DragAndPinchTest, PinchStaysInsideItsLimitsAndReportsTheInitialScaleOnce) {
    auto probe = MakeTouchable(TouchType::Zoom, {0, 0}, {6, 6}, [](ProbeTouchEvent& p) {
        p._isZoomLimit = true;
        p._initScale = 1.2f;
        p._minScale = 0.5f;
        p._maxScale = 2;
    });
    EXPECT_EQ(probe->inits, 1);
    EXPECT_FLOAT_EQ(touchable->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(probe->_curScale, 1.2f);

    // Moves two fingers, placed evenly about the origin, from one distance to another in 20 steps.
    // Both moves are injected before a single Step, so the frame sees the whole new span. The
    // limits are checked in every frame, because an overshoot corrected later would not show in
    // the final scale.
    auto pinch = [&](float from, float to) {
        Down(0, {from / 2, 0});
        Down(1, {-from / 2, 0});
        for (int i = 1; i <= 20; ++i) {
            float d = from + (to - from) * i / 20.0f;
            Input::InjectFingerMove(0, ToScreen({d / 2, 0}));
            Input::InjectFingerMove(1, ToScreen({-d / 2, 0}));
            Step();
            float s = touchable->LocalScale().x;
            EXPECT_GE(s, 0.5f - 1e-5f);
            EXPECT_LE(s, 2 + 1e-5f);
        }
        Up(0, {to / 2, 0});
        Up(1, {-to / 2, 0});
    };
    pinch(1, 4);
    EXPECT_FLOAT_EQ(touchable->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(probe->lastScale.x, 2);
    pinch(4, 1);
    EXPECT_FLOAT_EQ(touchable->LocalScale().x, 0.5f);
    // The initial scale is reported at setup only; starting a second pinch must not report it
    // again.
    EXPECT_EQ(probe->inits, 1);
    EXPECT_GT(probe->zooms, 10);
    // A pinch scales the node in its plane and leaves the depth scale alone.
    EXPECT_FLOAT_EQ(touchable->LocalScale().z, 1);
}

TEST_F(DragAndPinchTest, LiftingOneOfTwoFingersRebasesTheDragOnTheOtherSoTheNodeDoesNotJump) {
    auto probe = MakeTouchable(TouchType::Drag, {0, 0}, {2, 2});
    Down(0, {0.5f, 0});
    Down(1, {-0.5f, 0});
    Up(0, {0.5f, 0});
    auto* entity = touchable->GetComponent<Game::Entity2D>();
    ASSERT_NE(entity, nullptr);
    // The offset is the node's position minus the finger's: the node is at 0 and the remaining
    // finger at -0.5, which gives 0.5. With the old finger's offset of -0.5 the next move would
    // make the node jump by a whole unit.
    ExpectNear(entity->pressOffSet, {0.5f, 0}, 1e-3f);
    Move(1, {1.5f, 0});
    // It kept its offset to the remaining finger.
    ExpectNear(touchable->Position().xy(), {2, 0});
    Up(1, {1.5f, 0});
    // Lifting the last finger clears the offset, so nothing of this drag leaks into the next
    // press.
    ExpectNear(entity->pressOffSet, {0, 0}, 1e-6f);
    // The next press takes a fresh offset.
    Down(0, {2.5f, 0.5f});
    // The node stood at (2, 0) when the finger came down at (2.5, 0.5), so a finger one unit
    // further right brings it to (3, 0).
    Move(0, {3.5f, 0.5f});
    ExpectNear(touchable->Position().xy(), {3, 0});
    Up(0, {3.5f, 0.5f});
    // Lifting finger 0 while finger 1 was still down did not count as an up.
    EXPECT_EQ(probe->ups, 2) << "one per last finger lifted";
}

TEST_F(DragAndPinchTest, TwistTurnsARotateHandlerTheWayTheFingersTurn) {
    auto probe = MakeTouchable(TouchType::Rotate, {0, 0}, {4, 4});
    // Puts the two fingers at opposite ends of a unit circle's diameter, so that turning the angle
    // twists them without changing their distance or midpoint.
    auto at = [](float deg, int finger) {
        float a = (deg + (finger ? 180.0f : 0.0f)) * kDeg2Rad;
        return Vec2{std::cos(a), std::sin(a)} * 1.0f;
    };
    Down(0, at(0, 0));
    Down(1, at(0, 1));
    // Twelve steps of 5 degrees, up to 60. Only the direction of the turn is checked, not how many
    // degrees the node makes of it.
    for (int i = 1; i <= 12; ++i) {
        Input::InjectFingerMove(0, ToScreen(at(5.0f * i, 0)));
        Input::InjectFingerMove(1, ToScreen(at(5.0f * i, 1)));
        Step();
    }
    float turned = touchable->LocalEulerAngles().z;
    EXPECT_GT(turned, 0) << "counter-clockwise fingers turn it counter-clockwise";
    EXPECT_GT(probe->rotates, 10);
    // Twists back from 55 degrees through the start to -60, so the angle must end below the one
    // reached before.
    for (int i = 11; i >= -12; --i) {
        Input::InjectFingerMove(0, ToScreen(at(5.0f * i, 0)));
        Input::InjectFingerMove(1, ToScreen(at(5.0f * i, 1)));
        Step();
    }
    EXPECT_LT(touchable->LocalEulerAngles().z, turned);
    Up(0, at(-60, 0));
    Up(1, at(-60, 1));
}

// The two ways the desktop pinches and the replay's pinch all reach a small object, whose box
// neither emulated finger lands on.
class DesktopPinchTest : public GestureFixture {
protected:
    std::shared_ptr<ProbeTouchEvent> SmallZoomable() {
        auto probe = MakeTouchable(TouchType::Zoom, {0, 0}, {0.3f, 0.3f});
        // Pixels per world unit are measured by projecting two points one unit apart, which turns
        // the emulator's half span from pixels into world units. The box is 0.3 wide, hence the
        // 0.15 it is compared with.
        float halfSpanWorld = MouseTouchEmulator::kHalfSpan / (ToScreen({1, 0}).x - ToScreen({0, 0}).x);
        EXPECT_GT(halfSpanWorld, 0.15f) << "the emulated fingers must miss the box for this test to mean anything";
        return probe;
    }
    // Must stay declared before mouse, which is constructed from it: members are initialized in
    // the order of their declaration.
    FingerIdPool pool;
    MouseTouchEmulator mouse{pool};
};

TEST_F(DesktopPinchTest, CtrlDragAddsAMirroredFingerThatJoinsThePinch) {
    auto probe = SmallZoomable();
    Vec2 c = ToScreen({0, 0});
    mouse.ButtonDown(c, true);
    Step();
    ASSERT_TRUE(mouse.MirrorActive());
    // Away from the pivot (which sits kHalfSpan to the left): the fingers spread.
    for (int i = 1; i <= 10; ++i) {
        mouse.Motion(c + Vec2{4.0f * i, 0});
        Step();
    }
    EXPECT_GT(touchable->LocalScale().x, 1.2f);
    // One button release has to lift both the cursor's finger and the mirrored one: the object
    // hears a single up and is left with no pointers.
    mouse.ButtonUp(c + Vec2{40, 0});
    Step();
    EXPECT_EQ(probe->ups, 1);
    EXPECT_EQ(touchable->GetComponent<Game::Entity2D>()->PointerCount(), 0);
}

TEST_F(DesktopPinchTest, WheelNotchesPinchTheObjectUnderTheCursor) {
    auto probe = SmallZoomable();
    Vec2 c = ToScreen({0, 0});
    // The emulator runs on its own clock, so it is ticked before each Step; without the ticks a
    // wheel pinch would never time out.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            mouse.Tick(1.0f / 120);
            Step();
        }
    };
    mouse.Wheel(c, 1, false);
    frames(3);
    float afterFirst = touchable->LocalScale().x;
    EXPECT_GT(afterFirst, 1.05f) << "the first notch already counts";
    // These notches come only two frames apart and extend the running pinch instead of starting
    // new ones, which is why a single down is expected for all four.
    for (int i = 0; i < 3; ++i) {
        mouse.Wheel(c, 1, false);
        frames(2);
    }
    EXPECT_GT(touchable->LocalScale().x, afterFirst);
    // Long enough without a notch for the emulator to end the gesture by itself and lift its
    // fingers.
    frames(60);
    EXPECT_FALSE(mouse.WheelActive());
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    // Toward the user: the next pinch shrinks it, from its own start.
    float before = touchable->LocalScale().x;
    mouse.Wheel(c, -2, false);
    frames(4);
    EXPECT_LT(touchable->LocalScale().x, before);
    EXPECT_GT(touchable->LocalScale().x, before * 0.5f) << "no jump from where the last pinch ended";
}

TEST_F(DesktopPinchTest, AReplayedPinchAboutTheObjectReachesIt) {
    auto probe = SmallZoomable();
    auto script = ReplayScript::Parse(Json::parse(R"({"events": [
        {"t": 0.1, "action": "pinch", "center": [0, 0], "from": 1.0, "to": 2.0, "duration": 0.3}]})"));
    // The script gives its centre in world units, so the player is handed the conversion to screen
    // pixels.
    ReplayPlayer player(script, [this](Vec2 w) { return ToScreen(w); });
    // Played from the stage for platform events, so the fingers enter the frame where real input
    // does. The hook holds player by reference, so frames may be stepped only while player is
    // alive.
    engine->AddStageHook(Stage::PlatformEvents, [&] { player.Step(); });
    // The pinch starts at 0.1 s and lasts 0.3 s; the frames go on past its end so that the release
    // is handled too.
    Step(90);
    EXPECT_TRUE(player.Finished());
    EXPECT_GT(touchable->LocalScale().x, 1.5f);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
}

TEST_F(DragAndPinchTest, ATouchableInsideALargerTouchAreaStillGetsTheFinger) {
    auto big = MakeTouchable(TouchType::Click, {0, 0}, {8, 8});
    auto small = MakeTouchable(TouchType::Click, {1, 0}, {0.5f, 0.5f});
    // This point lies in both areas, since the large one spans -4 to 4 and the small one 0.75 to
    // 1.25. Only the small one may count it; the second tap, at -2, lies in the large one alone.
    Tap({1, 0});
    Tap({-2, 0});
    EXPECT_EQ(small->clicks, 1);
    EXPECT_EQ(big->clicks, 1);
}

}  // namespace
}  // namespace Torvane::Test
