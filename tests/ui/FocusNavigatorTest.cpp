/*
 * Drives keyboard, gamepad and touch focus through injected input and checks which button has the
 * focus, whether the ring shows and what was clicked. Page builds a canvas with a focus scope and
 * named buttons, Press sends one key, and `clicked` collects the names in order. Focus follows the
 * geometry of the buttons, so the coordinates in a test decide its outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "tests/ui/UiFixture.h"

using namespace Torvane::Engine;

namespace {

class FocusNavigatorTest : public Testing::UiFixture {
protected:
    // Input is static and outlives a test, so it is cleared here and again in the destructor.
    // Otherwise a key left down by one test could reach the next.
    FocusNavigatorTest() {
        TweenService::Install(engine);
        InputService::Install(engine);
        Input::Reset();
        nav = FocusNavigator::Current();
    }
    ~FocusNavigatorTest() override { Input::Reset(); }
    // A page of buttons at canvas points; clicks go to `clicked`.
    Node* Page(const char* name, const std::vector<std::pair<std::string, Vec2>>& buttons, int firstIndex) {
        Node* canvas = MakeCanvas();
        Node* page = Element(canvas, name, {0, 0}, {1920, 1080}, false)->GetNode();
        auto* scope = page->AddComponent<FocusScope>();
        for (size_t i = 0; i < buttons.size(); ++i) {
            Node* b = Element(page, buttons[i].first.c_str(), buttons[i].second, {200, 120})->GetNode();
            // The name is copied into the listener, because `buttons` is gone by the time a click
            // comes.
            b->AddComponent<Button>()->onClick.AddListener([this, n = buttons[i].first] { clicked.push_back(n); });
            // An index outside the list leaves the scope without a first button.
            if (static_cast<int>(i) == firstIndex) scope->first.Reset(b);
        }
        return page;
    }
    // Down and up get a frame each, so the press is seen before the release arrives.
    void Press(KeyCode k) {
        Input::InjectKeyDown(k);
        Step();
        Input::InjectKeyUp(k);
        Step();
    }
    // An empty string means that nothing has the focus.
    std::string FocusName() const { return nav->Focused() ? nav->Focused()->Name() : ""; }

    FocusNavigator* nav = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(FocusNavigatorTest, ArrowsMoveAmongButtonsAndEnterPressesTheFocusedOne) {
    //    Up
    // Left Start Right
    //   Down
    Page("Home", {{"Left", {-400, 0}}, {"Start", {0, 0}}, {"Right", {400, 0}}, {"Up", {0, 300}}, {"Down", {60, -300}}}, 1);
    Step();
    EXPECT_FALSE(nav->RingShown());
    Press(KeyCode::RightArrow);  // the first key shows the natural button without moving
    EXPECT_EQ(FocusName(), "Start");
    EXPECT_TRUE(nav->RingShown());
    Press(KeyCode::RightArrow);
    EXPECT_EQ(FocusName(), "Right");
    Press(KeyCode::RightArrow);  // nothing further right: stays
    EXPECT_EQ(FocusName(), "Right");
    Press(KeyCode::LeftArrow);
    // LeftArrow went back to Start. From there Down is found although it sits 60 units to the
    // side, so buttons needn't line up exactly.
    Press(KeyCode::DPadDown);
    EXPECT_EQ(FocusName(), "Down");
    // The first press returns to Start and the second goes on to Up.
    Press(KeyCode::UpArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(FocusName(), "Up");
    Press(KeyCode::Return);
    Press(KeyCode::GamepadA);
    // Return and the gamepad button each click once, and neither moves the focus.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Up", "Up"}));
}

TEST_F(FocusNavigatorTest, EnterWithoutFocusPressesTheNaturalButtonAndATopPageTakesTheFocus) {
    Page("Home", {{"Settings", {-400, 0}}, {"Start", {0, 0}}}, 1);
    Step();
    Press(KeyCode::Return);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Start"}));
    Node* dialog = Page("Dialog", {{"Back", {-200, 0}}, {"Next", {200, 0}}}, 1);
    Step();
    // The new page takes the focus without a key press, at the button its scope names first, not
    // the leftmost.
    EXPECT_EQ(FocusName(), "Next");
    dialog->Destroy();
    Step(2);
    EXPECT_EQ(FocusName(), "Start");  // back to the page below
}

TEST_F(FocusNavigatorTest, AFingerPutsTheRingAway) {
    Page("Home", {{"Start", {0, 0}}}, 0);
    Press(KeyCode::DownArrow);
    ASSERT_TRUE(nav->RingShown());
    // The ring is up from the key press before, so the touch is what hides it.
    Input::InjectFingerDown(0, {10, 10});
    Step();
    Input::InjectFingerUp(0, {10, 10});
    Step();
    EXPECT_FALSE(nav->RingShown());
}

}  // namespace
