#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiImage.h"
#include "tests/ui/UiFixture.h"

namespace Torvane::Engine::Testing {
namespace {

// Writes every pointer event it gets, with the pointer id.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    Vec2 lastPosition;
    void Add(const char* what, PointerEventData& e) {
        log.push_back(std::string(what) + std::to_string(e.pointerId));
        lastPosition = e.position;
    }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }
};

using Log = std::vector<std::string>;

class PointerEventsTest : public UiFixture {
protected:
    PointerEventsTest() {
        canvas = MakeCanvas();
        // A 200 x 100 button at the screen's centre: pixels 860..1060 x 490..590.
        buttonRect = Element(canvas, "Button", {0, 0}, {200, 100});
        button = buttonRect->GetNode()->AddComponent<Button>();
        button->onDown.AddListener([this] { ++downs; });
        button->onUp.AddListener([this] { ++ups; });
        button->onClick.AddListener([this] { ++clicks; });
    }
    Node* canvas;
    RectTransform* buttonRect;
    Button* button;
    int downs = 0, ups = 0, clicks = 0;
};

TEST_F(PointerEventsTest, ClickPressesScalesAndReleases) {
    Down(0, {960, 540});
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button->IsPressed());
    Step(30);  // the 0.1 s press transition has run
    EXPECT_NEAR(buttonRect->GetNode()->LocalScale().x, 0.9f, 1e-4f);
    Up(0, {965, 545});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    Step(30);
    EXPECT_NEAR(buttonRect->GetNode()->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(PointerEventsTest, ReleaseOutsideOrNotInteractableGivesNoClick) {
    Down(0, {960, 540});
    Move(0, {1500, 540});
    Up(0, {1500, 540});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    Down(0, {960, 540});
    Up(0, {960, 540});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventsTest, PointersAreTrackedByIdAndEventsBubbleUp) {
    // An element without handlers of its own on the button: its presses reach the button.
    RectTransform* icon = Element(buttonRect->GetNode(), "Icon", {0, 0}, {50, 50});
    auto* rec = canvas->AddComponent<Recorder>();
    Down(3, {960, 540});
    Down(4, {100, 100});  // over nothing: the canvas has no graphic
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(events->Pointer(3)->pointerId, 3);
    EXPECT_TRUE(events->IsPointerOverUi(3));
    EXPECT_FALSE(events->IsPointerOverUi(4));
    Up(4, {100, 100});
    EXPECT_EQ(ups, 0);  // another finger's release is not the button's
    Up(3, {960, 540});
    EXPECT_EQ(clicks, 1);
    // The canvas saw pointer 3 enter (through the icon) and leave.
    EXPECT_EQ(rec->log, (Log{"enter3", "exit3"}));
    (void)icon;
}

TEST_F(PointerEventsTest, OpacityGroupBlocksOrLetsThrough) {
    // An overlay panel over the button, as a dialog backdrop.
    RectTransform* overlay = Element(canvas, "Overlay", {0, 0}, {1920, 1080});
    auto* group = overlay->GetNode()->AddComponent<OpacityGroup>();
    auto* rec = overlay->GetNode()->AddComponent<Recorder>();
    Down(0, {960, 540});
    Up(0, {960, 540});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(rec->log, (Log{"enter0", "down0", "up0", "click0", "exit0"}));

    group->blocksPointer = false;
    Down(0, {960, 540});
    Up(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->log.size(), 5u);

    // Not interactable: the button is hit but does not respond.
    group->blocksPointer = true;
    overlay->GetNode()->SetActive(false);
    auto* buttonGroup = buttonRect->GetNode()->AddComponent<OpacityGroup>();
    buttonGroup->interactable = false;
    Down(0, {960, 540});
    Up(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(PointerEventsTest, UiComesFirstThenWorldObjectsUnderThePointer) {
    // A world object covering the whole screen, found by a fake picker.
    Node* world = engine.GetScene().CreateNode("Box");
    auto* rec = world->AddComponent<Recorder>();
    int picks = 0;
    events->SetWorldPicker([&](Vec2) {
        ++picks;
        return world;
    });
    Down(0, {960, 540});
    Up(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(picks, 0);

    // Off the button the world object gets the same events, drags included (the drag starts at
    // the first move that reaches the 10-pixel threshold). Its press and drag are the same
    // node, so the release still clicks.
    Down(1, {300, 300});
    DragTo(1, {340, 300}, 4);
    Up(1, {340, 300});
    EXPECT_EQ(rec->log,
              (Log{"enter1", "down1", "begin1", "drag1", "drag1", "drag1", "drag1", "up1", "click1", "end1", "exit1"}));
    EXPECT_EQ(rec->lastPosition, Vec2(340, 300));
}

// A steering zone laid over the play field: an element that yields to the world hands a finger
// that lands on a touchable world object to the object and keeps the one that lands on scenery;
// an ordinary element in its place keeps both.
TEST_F(PointerEventsTest, AYieldingElementLetsATouchableWorldObjectTakeThePointer) {
    // Pixels 0..600 x 0..400, the screen's bottom-left corner.
    RectTransform* zoneRect = Element(canvas, "Zone", {-660, -340}, {600, 400});
    auto* zone = zoneRect->GetNode()->AddComponent<Recorder>();
    Node* door = engine.GetScene().CreateNode("Door");
    auto* doorLog = door->AddComponent<Recorder>();
    Node* rock = engine.GetScene().CreateNode("Rock");
    events->SetWorldPicker([&](Vec2 screen) { return screen.x < 300 ? door : rock; });
    auto has = [](const Recorder* r, const char* what) {
        return std::find(r->log.begin(), r->log.end(), what) != r->log.end();
    };
    for (bool yields : {false, true}) {
        SCOPED_TRACE(yields ? "yielding" : "ordinary");
        zoneRect->GetNode()->GetComponent<UiImage>()->yieldsToWorld = yields;
        zone->log.clear();
        doorLog->log.clear();
        Down(0, {200, 200});  // over the door
        EXPECT_EQ(events->IsPointerOverUi(0), !yields);
        Up(0, {200, 200});
        Down(1, {500, 200});  // over the rock, which takes no touches
        EXPECT_TRUE(events->IsPointerOverUi(1));
        Up(1, {500, 200});
        EXPECT_EQ(has(doorLog, "click0"), yields);
        EXPECT_EQ(has(zone, "down0"), !yields);
        EXPECT_TRUE(has(zone, "click1"));
        EXPECT_FALSE(has(doorLog, "down1"));
    }
}

TEST_F(PointerEventsTest, DragBeginsOnlyPastTheThreshold) {
    Node* world = engine.GetScene().CreateNode("Box");
    auto* rec = world->AddComponent<Recorder>();
    events->SetWorldPicker([&](Vec2) { return world; });
    Down(0, {300, 300});
    Move(0, {305, 300});
    Up(0, {305, 300});
    EXPECT_EQ(rec->log, (Log{"enter0", "down0", "up0", "click0", "exit0"}));
}

TEST_F(PointerEventsTest, ClicksThroughFingersInjectedIntoInput) {
    // The real path: fingers injected into Input, read by the event system's default source.
    InputService::Install(engine);
    events->SetTouchSource([] { return Input::Touches(); });
    Input::InjectFingerDown(0, {960, 540});
    Step();
    EXPECT_EQ(downs, 1);
    Step(3);  // held
    EXPECT_TRUE(button->IsPressed());
    Input::InjectFingerUp(0, {962, 541});
    Step();
    EXPECT_EQ(clicks, 1);
    // A tap shorter than a frame still clicks.
    Input::InjectFingerDown(1, {960, 540});
    Input::InjectFingerUp(1, {960, 540});
    Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events->Pointer(1), nullptr);
    Input::Reset();
}

TEST_F(PointerEventsTest, DestroyedTargetMidPressIsHarmless) {
    Down(0, {960, 540});
    buttonRect->GetNode()->Destroy();
    Step();
    Up(0, {960, 540});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Torvane::Engine::Testing
