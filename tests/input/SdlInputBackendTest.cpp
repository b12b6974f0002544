/*
 * Tests for turning SDL events into the engine's touches, keys, axes and motion values. Each test
 * builds SDL events by hand and passes them straight to the backend with a fixed window size, so
 * most need neither a window nor SDL's queue. Nothing is checked until Step has run an engine
 * frame: events sent between two steps land in the same frame, and phases such as Began and Ended
 * are read in the frame right after. Besides plain mapping, the tests cover the second finger that
 * the mouse emulates for pinches and twists, and how input is released when a device or the focus
 * is lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"

using namespace Torvane::Engine;

namespace {

// A 2x high-DPI window: 800 x 600 points, 1600 x 1200 pixels.
const InputWindowInfo kWindow{800, 600, 1600, 1200};
// Distances below are in pixels, and two emulated fingers at rest are 2 * kSpan apart.
constexpr float kSpan = MouseTouchEmulator::kHalfSpan * 2.0f;  // half span in pixels at 2x

class SdlInputBackendTest : public ::testing::Test {
protected:
    // The reference is bound to the object Install returns, so the engine must already exist; see
    // the member order below.
    SdlInputBackendTest() : backend(*SdlInputBackend::Install(engine)) {}
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 120.0);
    }
    // Goes around SDL's queue, so the events arrive in exactly the order the test sends them.
    void Send(const SDL_Event& e) { backend.HandleEvent(e, kWindow); }
    void Key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the scancode is set, not the key symbol, so the mapping must work from the key's
        // physical position.
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        Send(e);
    }
    void Button(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        // The id of the mouse. SDL_TOUCH_MOUSEID here marks events that SDL makes up from a touch
        // screen.
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Send(e);
    }
    void Wheel(int x, int y, float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // The whole-number field drops any fraction of a notch; preciseY keeps it.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window from 0 to 1 with y down, unlike
        // the mouse's window points.
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void PadButton(SDL_JoystickID which, SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = which;
        e.cbutton.button = static_cast<Uint8>(b);
        Send(e);
    }
    void PadAxis(SDL_JoystickID which, SDL_GameControllerAxis a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = which;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = v;
        Send(e);
    }
    static Vec2 Screen(int x, int y) { return SdlInputBackend::WindowToScreen(x, y, kWindow); }
    static float Distance01() { return Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }
    // Phases in the order of Input::Touches(). Comparing the whole list checks the number of
    // touches as well.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::Touches()) out.push_back(t.phase);
        return out;
    }
    // Angle of the vector from the second finger to the first, degrees.
    static float PairAngle() {
        Vec2 d = Input::GetTouch(0).position - Input::GetTouch(1).position;
        return std::atan2(d.y, d.x) * kRad2Deg;
    }

    // Members are initialised in the order they are declared, so engine has to stay above backend,
    // whose initialiser uses it.
    Engine engine;
    SdlInputBackend& backend;
};

using P = TouchPhase;

}  // namespace

TEST_F(SdlInputBackendTest, WindowPointsBecomeBottomLeftDrawablePixels) {
    // The last row of points, 599, is y 0. For (100, 50) the row counted from the bottom is 599 -
    // 50 = 549, and at 2x that gives y 1098.
    EXPECT_EQ(Screen(0, 599), (Vec2{0, 0}));
    EXPECT_EQ(Screen(100, 50), (Vec2{200, 1098}));
    EXPECT_EQ(SdlInputBackend::WindowToScreen(10, 0, {640, 480, 640, 480}), (Vec2{10, 479}));
}

TEST_F(SdlInputBackendTest, MouseIsFingerZero) {
    Motion(100, 50);  // hovering is no touch
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    Button(100, 50, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{200, 1098}));
    Motion(110, 40);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
    // The cursor went 10 points right and 10 up, which is 20 pixels each way at 2x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 20})) << "y up, in pixels";
    // Other buttons and the mouse events a touch screen makes up are not fingers.
    Button(110, 40, true, SDL_BUTTON_RIGHT);
    Motion(300, 300, SDL_TOUCH_MOUSEID);
    Step();
    // Stationary shows that the held finger neither jumped to (300, 300) nor gained a second one
    // beside it.
    EXPECT_EQ(Phases(), (std::vector<P>{P::Stationary}));
    Button(110, 40, false);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended}));
    // An ended touch stays in the list for one frame, so the count reaches 0 only after another
    // step.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputBackendTest, KeyboardScancodesBecomeKeys) {
    Key(SDL_SCANCODE_SPACE, true);
    Key(SDL_SCANCODE_RIGHT, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Key(SDL_SCANCODE_SPACE, true, /*repeat*/ true);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "auto-repeat is not a new press";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_AC_BACK, true);  // Android's back key
    Key(SDL_SCANCODE_F12, true);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));
    // A key the game has no use for gives None.
    EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_Q), KeyCode::None);
}

TEST_F(SdlInputBackendTest, CtrlDragPinchesWithAMirroredSecondFinger) {
    Key(SDL_SCANCODE_LCTRL, true);
    // Ctrl is already held, so the press sets a pivot 40 points to the left, at (360, 300), and
    // puts the second finger at the cursor's mirror image across it, at (320, 300).
    Button(400, 300, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Began, P::Began}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    const Vec2 press = Screen(400, 300);
    EXPECT_EQ(Input::GetTouch(0).position, press) << "finger 0 stays under the cursor";
    EXPECT_FLOAT_EQ(Distance01(), 2 * kSpan);

    // Away from the pivot: both fingers move, apart.
    Motion(440, 300);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Moved}));
    // The cursor is now 80 points from the pivot instead of 40, so the distance doubles.
    EXPECT_FLOAT_EQ(Distance01(), 4 * kSpan);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{-kSpan, 0})) << "the mirror image of the cursor's move";
    // Toward it: together again, closer than at the start.
    Motion(390, 300);
    Step();
    // 30 points from the pivot is three quarters of the first 40, and three quarters of 2 * kSpan
    // is 1.5 * kSpan.
    EXPECT_FLOAT_EQ(Distance01(), 1.5f * kSpan);
    // Letting go of Ctrl lifts the second finger; the drag goes on.
    Key(SDL_SCANCODE_LCTRL, false);
    Motion(395, 300);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Ended}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    Button(395, 300, false);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended}));
}

TEST_F(SdlInputBackendTest, CtrlDragCirclingThePivotTwists) {
    Key(SDL_SCANCODE_RCTRL, true);
    Button(400, 300, true);
    Step();
    // The first finger starts directly to the right of the second, which is angle 0.
    EXPECT_NEAR(PairAngle(), 0.0f, 1e-4f);
    // The pivot is 40 points left of the press; go a quarter turn counter-clockwise around it
    // (up on screen is -y in window points).
    Motion(360, 260);
    Step();
    EXPECT_NEAR(PairAngle(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Distance01(), 2 * kSpan) << "a pure twist keeps the distance";
    Motion(320, 300);
    Step();
    // The absolute value is needed because atan2 may give a half turn as either 180 or -180.
    EXPECT_NEAR(std::fabs(PairAngle()), 180.0f, 1e-3f);
}

TEST_F(SdlInputBackendTest, CtrlDuringADragAddsTheSecondFinger) {
    Button(400, 300, true);
    Step();
    // The move and the Ctrl press fall in the same frame, so the first finger reports Moved while
    // the second has just begun.
    Motion(420, 300);
    Key(SDL_SCANCODE_LCTRL, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Began}));
    // The pivot is set from where the cursor is when Ctrl goes down, not from where the drag
    // started, so the pair opens at its usual distance.
    EXPECT_FLOAT_EQ(Distance01(), 2 * kSpan);
    Button(420, 300, false);  // both lift with the button
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Ended}));
}

TEST_F(SdlInputBackendTest, WheelPinchesAboutTheCursorInSmallSteps) {
    Wheel(400, 300, 1);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Began, P::Began}));
    const Vec2 cursor = Screen(400, 300);
    // Unlike a Ctrl drag, the wheel keeps the cursor at the middle of the pair, with neither
    // finger under it.
    EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f, cursor);
    const float start = Distance01();
    EXPECT_FLOAT_EQ(start, 2 * kSpan);
    Step();  // a first small move, so the first notch is already a pinch step
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Moved}));
    const float primed = Distance01();
    // The notch itself is not applied yet; the pair only opens by 2 pixels in this frame.
    EXPECT_NEAR(primed, start + 2, 1e-3f);
    Step();
    EXPECT_NEAR(Distance01(), primed * MouseTouchEmulator::kWheelStep, 1e-3f);
    Wheel(400, 300, -2);
    Step();
    // One notch up multiplied the distance by the step. Two notches down divide it by the step
    // twice, which leaves primed divided by the step once.
    EXPECT_NEAR(Distance01(), primed / MouseTouchEmulator::kWheelStep, 1e-2f);
    EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f, cursor);
    // Quiet for a while: the fingers lift.
    int frames = 0;
    // The limit of 200 frames ends the loop if the fingers never lift. It also stops at Ended,
    // before the touches leave the list, so that the phases can be checked afterwards.
    while (Input::TouchCount() > 0 && Input::GetTouch(0).phase != P::Ended && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 120.0, MouseTouchEmulator::kWheelIdleSeconds, 0.03);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Ended}));
}

TEST_F(SdlInputBackendTest, ShiftWheelTwistsAboutTheCursor) {
    Key(SDL_SCANCODE_LSHIFT, true);
    Wheel(400, 300, 1);
    // Three frames: the fingers begin, make their small first move, and then turn by one notch.
    Step(3);
    // The pair vector runs from the second finger to the first: 180 degrees at rest.
    float a = PairAngle();
    // Subtracting the resting angle and wrapping avoids the jump at 180 degrees. The absolute
    // value leaves the direction of the turn unchecked.
    EXPECT_NEAR(std::fabs(WrapDegrees(a - 180.0f)), MouseTouchEmulator::kTwistStepDegrees, 1e-3f);
    // The extra 2 pixels come from the small first move; the twist itself adds nothing.
    EXPECT_NEAR(Distance01(), 2 * kSpan + 2, 1e-3f);
}

TEST_F(SdlInputBackendTest, PressingTheButtonEndsAWheelPinch) {
    Wheel(400, 300, 1);
    Step(2);
    Button(400, 300, true);
    Step();
    // The pinch uses finger ids 0 and 1, so it has to end before the mouse can begin as finger 0.
    // The press is held over for a frame, not dropped.
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Ended}));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1) << "the mouse finger follows once the pinch has ended";
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(SdlInputBackendTest, TouchScreenFingersGetSmallIds) {
    // SDL's ids can be any number; each new finger takes the smallest id that is free.
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 1.0f);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 of 1600 is 400. Measured from the top, 0.25 of 1200 is 300, which is 900 from the
    // bottom.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{400, 900}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{800, 0}));
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    Step();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Moved}));
    // The mouse takes the freed id 0 while finger 1 is still down.
    Button(10, 10, true);
    Step(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    // The mouse touch has id 0 but sits at index 1, because the finger that was already down keeps
    // its place ahead of it. An index into the touches is not a finger id.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputBackendTest, ControllerButtonsAndStickMapOntoKeysAndAxes) {
    // own is the button's gamepad key and twin is the keyboard key pressed along with it.
    struct Case {
        SDL_GameControllerButton button;
        KeyCode own, twin;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::GamepadA, KeyCode::Space},
        {SDL_CONTROLLER_BUTTON_X, KeyCode::GamepadX, KeyCode::E},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCode::GamepadBack, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::GamepadStart, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::GamepadLeftShoulder, KeyCode::Tab},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::GamepadRightShoulder, KeyCode::Tab},
    };
    // Each button is released before the next is pressed. Back and Start share Escape and the
    // shoulders share Tab, so a button left down would keep the shared key held and hide the next
    // press.
    for (const Case& c : cases) {
        PadButton(3, c.button, true);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.own)) << KeyCodeName(c.own);
        EXPECT_TRUE(Input::GetKeyDown(c.twin)) << KeyCodeName(c.own);
        PadButton(3, c.button, false);
        Step();
        EXPECT_TRUE(Input::GetKeyUp(c.twin)) << KeyCodeName(c.own);
    }
    PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick y grows downward, so the lowest value must read as +1 on the Vertical axis.
    PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // 3000 of 32767 is about 0.09 of full travel and must read as exactly 0.
    PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // resting stick noise
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(SdlInputBackendTest, UnpluggedControllerLetsGoOfEverything) {
    // Space is now held twice, by the keyboard and by controller 5's A button, and Escape is held
    // by controller 6. Removing controller 5 may take away only its own share.
    Key(SDL_SCANCODE_SPACE, true);
    PadButton(5, SDL_CONTROLLER_BUTTON_A, true);
    PadButton(6, SDL_CONTROLLER_BUTTON_START, true);
    PadAxis(5, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Step();
    ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal this is the controller's instance id, the same number its button events carry;
    // for the added event below, SDL puts a device index here.
    e.cdevice.which = 5;
    Send(e);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::GamepadA));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "still held on the keyboard";
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the other controller still holds Start";
    // No axis event follows once a controller is gone, so the removal itself has to bring the
    // stick back to rest.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Plugging in a device that cannot be opened is logged, not fatal.
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = 99;
    Send(e);
    Step();
}

TEST_F(SdlInputBackendTest, F5ShakesAndF6TurnsTheDeviceOver) {
    Input::SetGyroEnabled(true);
    Key(SDL_SCANCODE_F5, true);
    Step();
    EXPECT_TRUE(Input::Shaking());
    EXPECT_GT(Input::Acceleration().x, 1.0f);
    // With the frame above this makes 71 frames, about 0.59 s, by which time the shake must be
    // over.
    Step(70);
    EXPECT_FALSE(Input::Shaking());
    EXPECT_LE(Input::GyroGravity().y, 0.0f);
    Key(SDL_SCANCODE_F6, true);
    // Down and up reach the backend within one frame. The turn follows the press and stays after
    // the release, and the next press turns the device back.
    Key(SDL_SCANCODE_F6, false);
    Step();
    EXPECT_GT(Input::GyroGravity().y, 0.0f);
    EXPECT_FLOAT_EQ(Input::Acceleration().y, 1.0f);
    Key(SDL_SCANCODE_F6, true);
    Step();
    EXPECT_LT(Input::GyroGravity().y, 0.0f);
}

TEST_F(SdlInputBackendTest, LosingFocusReleasesKeysAndCancelsFingers) {
    Key(SDL_SCANCODE_LEFT, true);
    Key(SDL_SCANCODE_LCTRL, true);
    Button(400, 300, true);
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    Step();
    // The mouse finger, its mirrored partner from Ctrl and the touch screen finger.
    ASSERT_EQ(Input::TouchCount(), 3);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    // Canceled and not Ended, so that losing the focus can be told apart from fingers that were
    // lifted.
    EXPECT_EQ(Phases(), (std::vector<P>{P::Canceled, P::Canceled, P::Canceled}));
    // The button coming up later is no stray finger.
    Button(400, 300, false);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputBackendTest, StartsControllersAndSensorsOnceVideoIsUp) {
    // The fixture installed the backend before video was started, so controllers have to be
    // started later, while events are being handled.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // An event through SDL's own queue, as the window's pump sees it.
    SDL_Event pushed{};
    pushed.type = SDL_KEYDOWN;
    pushed.key.keysym.scancode = SDL_SCANCODE_TAB;
    ASSERT_EQ(SDL_PushEvent(&pushed), 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) Send(e);
    // Checked before any Step, so handling the events must be enough to have the controller
    // subsystem running.
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    // SDL counts the starts of each subsystem, so this balances the SDL_InitSubSystem call above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
