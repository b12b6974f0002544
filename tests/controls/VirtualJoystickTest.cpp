#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiImage.h"
#include "game/player/VirtualJoystick.h"
#include "tests/controls/ControlsFixture.h"

namespace Torvane::Test {
namespace {

using Engine::Vec2;
using Game::VirtualJoystick;

// A 200 x 200 stick (radius 100) at the screen's centre, with a thumb, counting its events.
class VirtualJoystickTest : public ControlsFixture {
protected:
    static constexpr Vec2 kCentre{960, 540};

    VirtualJoystickTest() { canvas = MakeCanvas(); }

    VirtualJoystick* MakeStick(VirtualJoystick::JoystickType type = VirtualJoystick::JoystickType::Static,
                               bool noOffset = false) {
        Engine::RectTransform* rt = Element(canvas, "Stick", {0, 0}, {200, 200});
        Engine::RectTransform* thumb = Element(rt->GetNode(), "Thumb", {0, 0}, {80, 80});
        stick = new VirtualJoystick();
        stick->joystickType = type;
        stick->isNoOffsetThumb = noOffset;
        stick->joystickArea = VirtualJoystick::JoystickArea::Left;
        stick->thumb.Reset(thumb->GetNode());
        stick->onMoveStart.AddListener([this] { ++starts; });
        stick->onMoveSpeed.AddListener([this](Vec2 v) { speed = v; });
        stick->onMoveEnd.AddListener([this] {
            ++ends;
            speed = {};
        });
        stick->onTouchStart.AddListener([this] { ++touchStarts; });
        stick->onTouchUp.AddListener([this] { ++touchUps; });
        rt->GetNode()->AddComponent(std::unique_ptr<Engine::Component>(stick));
        Step();
        return stick;
    }
    Vec2 ThumbOffset() const { return stick->thumb->GetComponent<Engine::RectTransform>()->AnchoredPosition(); }

    Engine::Node* canvas = nullptr;
    VirtualJoystick* stick = nullptr;
    int starts = 0, ends = 0, touchStarts = 0, touchUps = 0;
    Vec2 speed;
};

// The thumb's travel is clamped to the radius; inside the dead zone nothing moves the cat.
TEST_F(VirtualJoystickTest, DragsWithinTheRadiusAndTheDeadZone) {
    struct Case {
        float dx;
        float thumbX;
        float speedX;  // sign and size of the output; 0 for none
        int moveStarts;
    };
    const Case cases[] = {
        {300, 100, 1, 1},     // far past the rim: the thumb stops at +100, full output
        {-300, -100, -1, 1},  // the same to the left
        {5, 5, 0, 0},         // inside the dead zone (0.1 of the radius)
        {60, 60, 0.556f, 1},  // part way: (0.6 - 0.1) / 0.9 of the output
    };
    MakeStick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        starts = ends = 0;
        Down(0, kCentre);
        DragTo(0, kCentre, kCentre + Vec2{c.dx, 0});
        Step();
        EXPECT_FLOAT_EQ(ThumbOffset().x, c.thumbX);
        if (c.speedX == 0)
            EXPECT_EQ(speed.x, 0);
        else
            EXPECT_NEAR(speed.x, c.speedX, 0.01f);
        EXPECT_EQ(starts, c.moveStarts);
        Up(0, kCentre + Vec2{c.dx, 0});
    }
}

TEST_F(VirtualJoystickTest, ReleaseEndsTheMoveOnceAndCentresTheThumb) {
    MakeStick();
    Down(0, kCentre);
    DragTo(0, kCentre, kCentre + Vec2{300, 0});
    ASSERT_GT(speed.x, 0.99f);
    Up(0, kCentre + Vec2{300, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(speed.x, 0) << "the cat stops in the frame of the release";
    Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(touchStarts, 1);
    EXPECT_EQ(touchUps, 1);
    EXPECT_EQ(ThumbOffset().x, 0);
}

// Only the finger that pressed the stick first drags it; a second finger's press, drags and
// release change nothing.
TEST_F(VirtualJoystickTest, OnlyTheOwningPointerDrags) {
    MakeStick();
    Down(0, kCentre);
    DragTo(0, kCentre, kCentre + Vec2{40, 0});
    Down(1, kCentre + Vec2{-20, 0});
    DragTo(1, kCentre + Vec2{-20, 0}, kCentre + Vec2{-300, 0});
    EXPECT_FLOAT_EQ(ThumbOffset().x, 40);
    EXPECT_GT(speed.x, 0);
    Up(1, kCentre + Vec2{-300, 0});
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(touchUps, 0);
    EXPECT_EQ(touchStarts, 1);
    DragTo(0, kCentre + Vec2{40, 0}, kCentre + Vec2{300, 0});
    EXPECT_FLOAT_EQ(ThumbOffset().x, 100);
}

TEST_F(VirtualJoystickTest, NoOffsetThumbDrivesFromThePressAlone) {
    MakeStick(VirtualJoystick::JoystickType::Static, true);
    Down(0, kCentre + Vec2{99, 0});  // at the stick's right edge, never moved
    Step();
    EXPECT_FLOAT_EQ(ThumbOffset().x, 99);
    EXPECT_GT(speed.x, 0.9f);
    EXPECT_EQ(starts, 1);
}

// Hiding the stick mid-drag lets go without the release events; the stick is idle after.
TEST_F(VirtualJoystickTest, DeactivatingEndsTheTouchSilently) {
    MakeStick();
    Down(0, kCentre);
    DragTo(0, kCentre, kCentre + Vec2{300, 0});
    stick->GetNode()->SetActive(false);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(touchUps, 0);
    EXPECT_EQ(stick->pointId, -1);
    EXPECT_EQ(ThumbOffset().x, 0);
}

// A Dynamic stick waits hidden, appears under a finger that lands in its area on no other
// control, steers from there, and hides at the release.
TEST_F(VirtualJoystickTest, DynamicStickAppearsUnderTheFingerInItsArea) {
    Engine::RectTransform* button = Element(canvas, "Button", {-700, 300}, {150, 150});
    button->GetNode()->AddComponent<Engine::TouchButton>();
    MakeStick(VirtualJoystick::JoystickType::Dynamic);
    EXPECT_FALSE(stick->IsShown());

    Down(1, {1700, 300});  // right half: outside the area
    EXPECT_FALSE(stick->IsShown());
    Up(1, {1700, 300});
    Down(2, {260, 840});  // on the button
    EXPECT_FALSE(stick->IsShown());
    Up(2, {260, 840});

    const Vec2 at{400, 300};
    Down(0, at);
    ASSERT_TRUE(stick->IsShown());
    EXPECT_EQ(touchStarts, 1);
    Engine::RectTransform* rt = stick->GetNode()->GetComponent<Engine::RectTransform>();
    EXPECT_NEAR(rt->ScreenRect().Center().x, at.x, 0.5f);
    EXPECT_NEAR(rt->ScreenRect().Center().y, at.y, 0.5f);
    DragTo(0, at, at + Vec2{-300, 0});
    EXPECT_FLOAT_EQ(ThumbOffset().x, -100);
    EXPECT_LT(speed.x, -0.99f);
    Up(0, at + Vec2{-300, 0});
    EXPECT_FALSE(stick->IsShown());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(touchUps, 1);
}

// A level object that answers a finger pressing on it.
struct Touchable : Engine::Component, Engine::IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(Engine::PointerEventData&) override { ++presses; }
};

// A level object that takes touches (a draggable door, say) in the stick's area keeps the finger
// that lands on it; scenery without a handler does not.
TEST_F(VirtualJoystickTest, AFingerOnATouchableLevelObjectIsTheObjects) {
    Engine::Node* door = engine.GetScene().CreateNode("Door");
    auto* touchable = door->AddComponent<Touchable>();
    Engine::Node* rock = engine.GetScene().CreateNode("Rock");
    // The world under the screen's bottom-left quarter: the door left of x = 300, rock beyond.
    Engine::EventSystem::Current()->SetWorldPicker([&](Vec2 screen) { return screen.x < 300 ? door : rock; });
    MakeStick(VirtualJoystick::JoystickType::Dynamic);

    Down(0, {200, 200});
    EXPECT_EQ(touchable->presses, 1);
    EXPECT_FALSE(stick->IsShown());
    DragTo(0, {200, 200}, {500, 200});
    EXPECT_EQ(touchStarts, 0);
    Up(0, {500, 200});

    Down(1, {400, 200});
    EXPECT_TRUE(stick->IsShown()) << "scenery does not keep the finger";
    Up(1, {400, 200});
}

// The shipped panel steers from a zone of its own laid over the play field's corner: the zone
// yields, so a touchable level object under it keeps its finger there too.
TEST_F(VirtualJoystickTest, AZoneThatYieldsLeavesTouchableLevelObjectsTheirFingers) {
    Engine::Node* door = engine.GetScene().CreateNode("Door");
    auto* touchable = door->AddComponent<Touchable>();
    Engine::Node* rock = engine.GetScene().CreateNode("Rock");
    Engine::EventSystem::Current()->SetWorldPicker([&](Vec2 screen) { return screen.x < 300 ? door : rock; });
    // Pixels 0..600 x 0..400: the screen's bottom-left corner.
    Engine::RectTransform* zone = Element(canvas, "Zone", {-660, -340}, {600, 400});
    zone->GetNode()->GetComponent<Engine::UiImage>()->yieldsToWorld = true;
    MakeStick(VirtualJoystick::JoystickType::Dynamic);
    stick->joystickArea = VirtualJoystick::JoystickArea::UserDefined;
    stick->userArea.Reset(zone->GetNode());

    Down(0, {200, 200});
    EXPECT_EQ(touchable->presses, 1);
    EXPECT_FALSE(stick->IsShown());
    Up(0, {200, 200});

    Down(1, {400, 200});
    EXPECT_TRUE(stick->IsShown()) << "a finger on scenery in the zone steers";
    EXPECT_EQ(touchable->presses, 1);
    Up(1, {400, 200});
}

}  // namespace
}  // namespace Torvane::Test
