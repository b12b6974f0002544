/*
 * Drives a running level with injected fingers. SetUp clears the static Input state and installs
 * the input service and event system on the engine before the level is shown. Each finger helper
 * turns a world point into a screen point with the camera, injects one event and steps a frame, so
 * a test can check the result as soon as it returns.
 */
#include "tests/gestures/GestureFixture.h"

#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"

namespace Torvane::Test {

using namespace Torvane::Engine;

void GestureFixture::SetUp() {
    ObsFixture::SetUp();
    Input::Reset();
    InputService::Install(*engine);
    EventSystem::Install(*engine);
    WriteLevel("g", R"({"name": "Level", "components": [{"type": "RescueGame"}]})");
    ShowLevel("g");
}

void GestureFixture::TearDown() {
    Input::Reset();
    ObsFixture::TearDown();
}

std::shared_ptr<ProbeTouchEvent> GestureFixture::MakeTouchable(Game::TouchType type, Vec2 pos, Vec2 size,
                                                               const std::function<void(ProbeTouchEvent&)>& setup) {
    touchable = Make("Touchable", pos);
    AddBox(touchable, size, true);
    auto probe = std::make_shared<ProbeTouchEvent>();
    probe->_touchType = type;
    // The settings go in before OnAwake, so the probe never awakes with defaults that the test
    // meant to replace.
    if (setup) setup(*probe);
    probe->OnAwake(touchable);
    Step();
    return probe;
}

Vec2 GestureFixture::ToScreen(Vec2 world) const { return camera->WorldToScreenPoint(world); }

void GestureFixture::DownScreen(int finger, Vec2 s) {
    Input::InjectFingerDown(finger, s);
    Step();
}
void GestureFixture::MoveScreen(int finger, Vec2 s) {
    Input::InjectFingerMove(finger, s);
    Step();
}
void GestureFixture::UpScreen(int finger, Vec2 s) {
    Input::InjectFingerUp(finger, s);
    Step();
}
void GestureFixture::Down(int finger, Vec2 w) { DownScreen(finger, ToScreen(w)); }
void GestureFixture::Move(int finger, Vec2 w) { MoveScreen(finger, ToScreen(w)); }
void GestureFixture::Up(int finger, Vec2 w) { UpScreen(finger, ToScreen(w)); }

void GestureFixture::Tap(Vec2 world, double seconds, int finger) {
    Down(finger, world);
    // Down has already stepped one frame, so it is taken off the hold: 0.1 s leaves 11 frames to
    // step.
    StepSeconds(seconds - 1.0 / 120.0);
    Up(finger, world);
}

}  // namespace Torvane::Test
