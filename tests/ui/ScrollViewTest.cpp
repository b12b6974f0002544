#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace Torvane::Engine::Testing {
namespace {

// A vertical list: a 400 x 400 viewport at the screen's centre (pixels 760..1160 x 340..740)
// holding 10 rows of 100 units, the first row at the top.
class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        Node* canvas = MakeCanvas();
        RectTransform* view = Element(canvas, "View", {0, 0}, {400, 400});
        view->GetNode()->AddComponent<RectMask>();
        content = Element(view->GetNode(), "Content", {0, 0}, {0, 0}, false);
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->GetNode()->AddComponent<VerticalLayoutGroup>()->childControlWidth = true;
        content->GetNode()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) rows.push_back(Element(content->GetNode(), "Row", {}, {0, 100}));
        rowButton = rows[0]->GetNode()->AddComponent<Button>();
        rowButton->onClick.AddListener([this] { ++rowClicks; });
        scroll = view->GetNode()->AddComponent<ScrollView>();
        scroll->content = content;
        scroll->horizontal = false;
        Step();
    }
    float Y() { return content->AnchoredPosition().y; }

    RectTransform* content;
    std::vector<RectTransform*> rows;
    ScrollView* scroll;
    Button* rowButton;
    int rowClicks = 0;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndTakesOverTheButton) {
    EXPECT_FLOAT_EQ(content->Size().y, 1000);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
    Down(0, {960, 700});                                       // on row 0
    DragTo(0, {960, 900}, 10);
    EXPECT_NEAR(Y(), 200, 0.5f);
    Up(0, {960, 900});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_FALSE(rowButton->IsPressed());
}

TEST_F(ScrollViewTest, InertiaGlidesOnAndDies) {
    Down(0, {960, 400});
    DragTo(0, {960, 600}, 5);  // fast: 200 units in 5 frames
    Up(0, {960, 600});
    float atRelease = Y();
    EXPECT_GT(scroll->Velocity().y, 1000);
    Step(12);
    EXPECT_GT(Y(), atRelease + 50);
    Step(600);
    EXPECT_EQ(scroll->Velocity().y, 0);
    // Never past the end (600 hidden units), however hard the flick.
    EXPECT_LE(Y(), 600 + 0.5f);
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEdgeElasticSpringsBack) {
    scroll->movementType = MovementType::Clamped;
    Down(0, {960, 600});
    DragTo(0, {960, 300}, 10);  // pulls the top edge down into the view
    EXPECT_FLOAT_EQ(Y(), 0);
    Up(0, {960, 300});

    scroll->movementType = MovementType::Elastic;
    Down(0, {960, 600});
    DragTo(0, {960, 300}, 10);
    float over = Y();
    EXPECT_LT(over, 0);
    EXPECT_GT(over, -300);  // the rubber band gives less than the finger moved
    Up(0, {960, 300});
    Step(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // And then it rests exactly on the edge: no creeping on, no more value changes.
    Step(60);
    EXPECT_NEAR(Y(), 0, 1e-4f);
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
    Step(10);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollViewTest, ScrollToEndAndNormalizedPosition) {
    scroll->ScrollToEnd();
    EXPECT_NEAR(Y(), 600, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 300, 1e-3f);
    Step(10);
    EXPECT_NEAR(Y(), 300, 1e-3f);  // it stays: in bounds and not moving
    // Rows outside the viewport are clipped for the pointer too.
    EXPECT_EQ(ui->Raycast({960, 200}), nullptr);
}

// Three pages 600 wide in a pager.
class PagerTest : public UiFixture {
protected:
    PagerTest() {
        Node* canvas = MakeCanvas();
        RectTransform* view = Element(canvas, "Pager", {0, 0}, {600, 400});
        view->GetNode()->AddComponent<RectMask>();
        RectTransform* content = Element(view->GetNode(), "Content", {0, 0}, {0, 0}, false);
        for (int i = 0; i < 3; ++i) Element(content->GetNode(), "Page", {}, {10, 10});
        auto* scroll = view->GetNode()->AddComponent<ScrollView>();
        scroll->content = content;
        pager = view->GetNode()->AddComponent<HorizontalPager>();
        pager->onPageChanged.AddListener([this](int p) { told.push_back(p); });
        contentRect = content;
        Step(2);
    }
    HorizontalPager* pager;
    RectTransform* contentRect;
    std::vector<int> told;
};

TEST_F(PagerTest, DragPastThirtyPercentTurnsOnePage) {
    ASSERT_EQ(pager->PageCount(), 3);
    EXPECT_FLOAT_EQ(contentRect->Size().x, 1800);
    EXPECT_EQ(told, (std::vector<int>{0}));
    // 150 units (25% of a page) springs back.
    Down(0, {1100, 540});
    DragTo(0, {950, 540}, 6);
    Up(0, {950, 540});
    EXPECT_EQ(pager->CurrentPage(), 0);
    Step(240);
    EXPECT_NEAR(contentRect->AnchoredPosition().x, 0, 0.5f);
    // 400 units turns exactly one page, however far.
    Down(0, {1200, 540});
    DragTo(0, {600, 540}, 6);  // 600 units: clamped at the content's end
    Up(0, {600, 540});
    EXPECT_EQ(pager->CurrentPage(), 1);
    Step(240);
    EXPECT_NEAR(contentRect->AnchoredPosition().x, -600, 0.5f);
    EXPECT_EQ(told, (std::vector<int>{0, 1}));  // the spring-back chose no page
}

TEST_F(PagerTest, SelectPageIgnoresOutOfRange) {
    pager->SelectPage(2);
    pager->SelectPage(3);
    pager->SelectPage(-1);
    EXPECT_EQ(pager->CurrentPage(), 2);
    Step(300);
    EXPECT_NEAR(contentRect->AnchoredPosition().x, -1200, 0.5f);
    EXPECT_EQ(told.back(), 2);
}

}  // namespace
}  // namespace Torvane::Engine::Testing
