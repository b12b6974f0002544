/*
 * Checks how injected events turn into per-frame input state. The Inject calls only queue events;
 * a call to engine.Frame applies them through the installed InputService, and the Get calls then
 * report that frame's state. Tests therefore alternate between injecting, stepping and reading.
 * Setters such as SetAcceleration and TurnOver are read back without a step in places. Input is
 * static while each test has its own engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"

using namespace Torvane::Engine;

namespace {

// Gives each test a fresh engine with the input service installed on it. Frames last exactly 1/120
// s, on which the smoothing numbers and the shake's length in the tests rest.
class InputTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 120.0;
    InputTest() { InputService::Install(engine); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kDt);
    }
    Engine engine;
};

struct KeyFrame {
    bool down, held, up;
};

// Lists the phases in the order of Input::Touches, so one comparison checks the number of touches,
// their order and their phases.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (const Touch& t : Input::Touches()) out.push_back(t.phase);
    return out;
}

}  // namespace

TEST_F(InputTest, KeyDownHeldUpAcrossFrames) {
    // Reads all three queries within one frame. Down and up are each true for a single frame, at
    // the press and at the release, while held lasts from the press until the release.
    auto frame = [] {
        return KeyFrame{Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)};
    };
    Input::InjectKeyDown(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "events wait for the next frame";
    Step();
    KeyFrame f = frame();
    EXPECT_TRUE(f.down && f.held && !f.up);
    Step();
    f = frame();
    EXPECT_TRUE(!f.down && f.held && !f.up);
    Input::InjectKeyUp(KeyCode::Space);
    Step();
    f = frame();
    EXPECT_TRUE(!f.down && !f.held && f.up);
    Step();
    f = frame();
    EXPECT_TRUE(!f.down && !f.held && !f.up);
}

TEST_F(InputTest, QuickTapWithinOneFrameIsSeenDownThenUp) {
    Input::InjectKeyDown(KeyCode::Tab);
    Input::InjectKeyUp(KeyCode::Tab);
    // Both events are waiting, but this frame applies only the press and the release waits for the
    // next. Applied together, they would leave a tap that code polling once per frame could miss.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Tab));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
}

// Each source holds the key separately: the second press gives no new down, and the up comes only
// when the last source lets go. Here the keyboard's release changes nothing, because the gamepad
// still holds the key.
TEST_F(InputTest, KeyHeldBySeveralSourcesReleasesWithTheLast) {
    Input::InjectKeyDown(KeyCode::Space, KeySource::Keyboard);
    Step();
    Input::InjectKeyDown(KeyCode::Space, KeySource::Gamepad);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "already held";
    Input::InjectKeyUp(KeyCode::Space, KeySource::Keyboard);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Input::InjectKeyUp(KeyCode::Space, KeySource::Gamepad);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // A release nobody pressed is nothing.
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
}

TEST(KeyCodeNames, RoundTripForEveryKey) {
    // Starts at 1 to leave out None, which is also the answer for a name that is not known. Names
    // are case-sensitive, so "space" is not found.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName(""), KeyCode::None);
}

TEST_F(InputTest, AxisSmoothsTowardKeysAndBackByGravity) {
    Input::InjectKeyDown(KeyCode::RightArrow);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The axis moves 3 units per second, so one frame adds 3 / 120 = 0.025.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 120.0f, 1e-5f);
    Step(19);  // 20 frames: 0.5 units
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    // 60 frames would make 1.5, so the value has to stop at the raw 1.
    Step(40);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "clamped at the raw value";
    Input::InjectKeyUp(KeyCode::RightArrow);
    // It falls at the same rate: 20 frames take 0.5 off, and the next 40 would overshoot, so it
    // must stop at 0.
    Step(20);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Step(40);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, AxisSnapsThroughZeroOnReversal) {
    Input::InjectKeyDown(KeyCode::D);
    Step(60);
    ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::InjectKeyUp(KeyCode::D);
    Input::InjectKeyDown(KeyCode::A);
    // The release and the opposite press land in the same frame. Without the snap the axis would
    // only have dropped from 1 to 0.975.
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 120.0f, 1e-5f) << "snapped to 0, then one step";
    // Both directions held cancel out.
    Input::InjectKeyDown(KeyCode::RightArrow);
    // A and RightArrow are both held, so -1 and 1 add up to 0.
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, VerticalAxisFromKeysAndStick) {
    Input::InjectKeyDown(KeyCode::W);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    Input::InjectKeyUp(KeyCode::W);
    // W's release and this press apply in the same frame, so only the downward key counts in the
    // reading.
    Input::InjectKeyDown(KeyCode::DownArrow);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

TEST_F(InputTest, StickHasADeadZoneAndNoSmoothing) {
    struct Case {
        float raw, expected;
    };
    // The values fit a dead zone of 0.19 with the rest stretched over 0 to 1: 0.595 gives (0.595 -
    // 0.19) / 0.81 = 0.5. Beyond full deflection the value is clamped to 1, and NaN reads as 0
    // instead of spreading into movement.
    const Case cases[] = {
        {0.1f, 0.0f}, {-0.18f, 0.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {0.595f, 0.5f}, {2.0f, 1.0f}, {NAN, 0.0f},
    };
    for (const Case& c : cases) {
        Input::InjectAxis("Horizontal", c.raw);
        Step();
        // The full value is there after one frame, where a key would have reached only 0.025.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected, 1e-3f) << c.raw;
        EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.expected, 1e-3f) << c.raw;
    }
    // Keys and stick together: the larger push wins.
    Input::InjectAxis("Horizontal", 0.595f);
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Step();
    // After one frame the key's smoothed value is only -0.025, so the stick's 0.5 wins here. Raw
    // values are not smoothed, so there the key's -1 wins.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    Input::InjectFingerDown(0, {100, 200});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vec2{100, 200}));
    EXPECT_EQ(t.pressPosition, (Vec2{100, 200}));
    EXPECT_EQ(t.deltaPosition, (Vec2{}));

    Input::InjectFingerMove(0, {110, 190});
    Input::InjectFingerMove(0, {130, 180});
    // Two moves in one frame merge: the last position counts, and the delta runs from the previous
    // frame, (130, 180) - (100, 200) = (30, -20).
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{130, 180}));
    EXPECT_EQ(t.deltaPosition, (Vec2{30, -20})) << "the whole frame's movement";
    EXPECT_EQ(t.pressPosition, (Vec2{100, 200}));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{}));

    Input::InjectFingerUp(0, {140, 180});
    // A lifted finger stays listed for one frame as Ended, and the lift's own movement counts in
    // the delta: 130 to 140 gives 10. Only the frame after that drops it.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, (Vec2{140, 180}));
    EXPECT_EQ(t.deltaPosition, (Vec2{10, 0}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputTest, FingerDownAndUpInOneFrameShowsBeganThenEnded) {
    Input::InjectFingerDown(3, {50, 60});
    Input::InjectFingerMove(3, {55, 60});
    Input::InjectFingerUp(3, {58, 61});
    // The press gets a frame to itself and the lift waits for the next, so a poller sees both
    // Began and Ended. The press position stays where the finger landed.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).pressPosition, (Vec2{50, 60}));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{58, 61}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, QuickDoubleTapOfOneFingerKeepsBothTaps) {
    // Two taps between two frames: each must be seen, one after the other.
    for (int i = 0; i < 2; ++i) {
        Input::InjectFingerDown(0, {10, 10});
        Input::InjectFingerUp(0, {10, 10});
    }
    std::vector<std::vector<TouchPhase>> seen;
    // Each of the four events takes its own frame, in the order injected, and the fifth frame
    // shows that nothing is left over.
    for (int f = 0; f < 5; ++f) {
        Step();
        seen.push_back(Phases());
    }
    using P = TouchPhase;
    EXPECT_EQ(seen, (std::vector<std::vector<P>>{{P::Began}, {P::Ended}, {P::Began}, {P::Ended}, {}}));
}

TEST_F(InputTest, SeveralFingersKeepPressOrderAndOwnPhases) {
    Input::InjectFingerDown(0, {10, 10});
    Step();
    Input::InjectFingerDown(1, {90, 10});
    Input::InjectFingerMove(0, {20, 10});
    // Finger 1's press was injected before finger 0's move, yet finger 0 stays first because it
    // landed first.
    Step();
    using P = TouchPhase;
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Began}));
    Input::InjectFingerUp(0, {20, 10});
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Stationary}));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Once finger 0 is gone, finger 1 moves up to index 0: an index is not a finger id, so a
    // finger is followed with FindTouch, which returns null once it has left.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(0), nullptr);
    // A cancel carries no position, so the touch keeps its last one.
    Input::InjectFingerCancel(1);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Canceled}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{90, 10}));
}

TEST_F(InputTest, InconsistentFingerEventsAreIgnored) {
    Input::InjectFingerMove(7, {1, 1});
    Input::InjectFingerUp(8, {1, 1});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::InjectFingerDown(2, {5, 5});
    Step();
    // The finger is already down, so a second press neither restarts the touch nor moves its press
    // position.
    Input::InjectFingerDown(2, {9, 9});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).pressPosition, (Vec2{5, 5}));
}

TEST_F(InputTest, ShakeGivesStrongReadingsThenRest) {
    EXPECT_EQ(Input::Acceleration(), Input::kRestGravity);
    Input::InjectShake();
    Step();
    EXPECT_TRUE(Input::Shaking());
    EXPECT_GT(Input::Acceleration().x, 1.0f) << "the first reading already pushes past 1 g";
    // Both start outside the range checked below, so the first reading replaces them.
    float maxX = -10, minX = 10;
    int frames = 1;
    // The limit of 200 frames, about 1.7 s, makes a shake that never ends fail the checks below
    // instead of hanging the run.
    while (Input::Shaking() && frames < 200) {
        Step();
        ++frames;
        maxX = std::max(maxX, Input::Acceleration().x);
        minX = std::min(minX, Input::Acceleration().x);
    }
    // The tolerance of 0.02 s is a little over two frames.
    EXPECT_NEAR(frames / 120.0, Input::kShakeSeconds, 0.02);
    EXPECT_GT(maxX, 2.5f);
    EXPECT_LT(minX, -2.5f);
    EXPECT_EQ(Input::Acceleration(), Input::kRestGravity);
}

TEST_F(InputTest, LyingStillNeverReadsAboveOneG) {
    // A shake check of 1 g must not fire from gravity alone, whichever way the phone lies.
    for (Vec3 g : {Vec3{0, -1, 0}, Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}) {
        Input::SetAcceleration(g);
        Step();
        Vec3 a = Input::Acceleration();
        // The comparison is strict and made per component: gravity along x reads exactly 1, which
        // is not above it.
        EXPECT_FALSE(a.x > 1 || a.y > 1 || a.z > 1);
    }
}

TEST_F(InputTest, TurningOverFlipsGravityAndGyroNeedsEnabling) {
    EXPECT_EQ(Input::GyroGravity(), (Vec3{})) << "disabled by default";
    Input::SetGyroEnabled(true);
    EXPECT_EQ(Input::GyroGravity(), Input::kRestGravity);
    // Each call flips gravity, so the second one restores the rest value. The gyro and the
    // accelerometer both follow.
    Input::TurnOver();
    EXPECT_GT(Input::GyroGravity().y, 0.0f);
    EXPECT_EQ(Input::Acceleration(), (Vec3{0, 1, 0}));
    Input::TurnOver();
    EXPECT_EQ(Input::GyroGravity(), Input::kRestGravity);
    Input::SetGyroRotationRate({0, 0, 2});
    EXPECT_EQ(Input::GyroRotationRate(), (Vec3{0, 0, 2}));
    // Disabling hides the rate that was just set: reads give zero while the gyro is off.
    Input::SetGyroEnabled(false);
    EXPECT_EQ(Input::GyroRotationRate(), (Vec3{}));
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::InjectKeyDown(KeyCode::Space);
    Input::InjectFingerDown(0, {1, 1});
    Input::InjectAxis("Horizontal", 1);
    Step();
    // Left queued on purpose. Reset has to drop events that no frame has applied yet as well as
    // the state already applied, or Tab would go down in the next frame.
    Input::InjectKeyDown(KeyCode::Tab);
    Input::SetAcceleration({5, 5, 5});
    Input::Reset();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::Acceleration(), Input::kRestGravity);
}
