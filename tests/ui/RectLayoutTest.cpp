/*
 * Checks the rectangles that anchors, pivots, layout groups and size fitters produce, in screen
 * pixels counted from the bottom-left corner. The tests build a small tree with the fixture's
 * Element, change its anchors or group settings, and then call Refresh before reading any size,
 * because Element applied its rectangle with the old settings. The anchor test repeats over
 * several screen sizes; the others keep the fixture's 1920 x 1080, where one canvas unit is one
 * pixel.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace Torvane::Engine::Testing {
namespace {

struct ScreenCase {
    Vec2 screen;
    float match;
    float scale;  // expected pixels per canvas unit
};

// Each case gets a new fixture, whose constructor puts the static screen size back to 1920 x 1080,
// so one case's size does not carry over to the next.
class RectLayoutTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.05f);
    EXPECT_NEAR(r.y, y, 0.05f);
    EXPECT_NEAR(r.width, w, 0.05f);
    EXPECT_NEAR(r.height, h, 0.05f);
}

TEST_P(RectLayoutTest, AnchorsFollowTheScreen) {
    const ScreenCase c = GetParam();
    Node* canvas = MakeCanvas(c.match);
    // Pinned to the top-right corner, 20 units in.
    RectTransform* corner = Element(canvas, "Corner", {-20, -20}, {200, 100});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    // Stretched over the screen with 50-unit margins.
    RectTransform* fill = Element(canvas, "Fill", {0, 0}, {-100, -100});
    // With the anchors apart, sizeDelta is added to the parent's size: 1920 - 100 = 1820 units
    // wide, and the centred pivot splits the 100 into 50 on each side.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    // A child of the stretched one, anchored at its bottom-left.
    RectTransform* inner = Element(fill->GetNode(), "Inner", {10, 10}, {40, 30});
    inner->anchorMin = inner->anchorMax = inner->pivot = {0, 0};

    Canvas::SetScreenSize(c.screen);
    ui->Refresh();
    const float s = c.scale, W = c.screen.x, H = c.screen.y;
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), s, 1e-4f);
    ExpectRect(corner->ScreenRect(), W - 20 * s - 200 * s, H - 20 * s - 100 * s, 200 * s, 100 * s);
    ExpectRect(fill->ScreenRect(), 50 * s, 50 * s, W - 100 * s, H - 100 * s);
    ExpectRect(inner->ScreenRect(), 60 * s, 60 * s, 40 * s, 30 * s);
    // Screen <-> local round trip.
    Vec2 p = inner->ScreenToLocalPoint({70 * s, 65 * s});
    // Local points count from the pivot, here the bottom-left corner at 60 units: 70 - 60 = 10 and
    // 65 - 60 = 5.
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.y, 5, 1e-3f);
    EXPECT_TRUE(inner->ContainsScreenPoint({70 * s, 65 * s}));
    EXPECT_FALSE(inner->ContainsScreenPoint({59 * s, 65 * s}));
}

// The 16:9 sizes scale the same by width and by height, so match has no effect there. The 2400 x
// 1080 pair shows it: match 1 follows the height, 1080 / 1080 = 1, and match 0 the width, 2400 /
// 1920 = 1.25.
INSTANTIATE_TEST_SUITE_P(Screens, RectLayoutTest,
                         ::testing::Values(ScreenCase{{1920, 1080}, 0.5f, 1.0f}, ScreenCase{{1280, 720}, 0.5f, 2.0f / 3.0f},
                                           ScreenCase{{2400, 1080}, 1.0f, 1.0f}, ScreenCase{{2400, 1080}, 0.0f, 1.25f},
                                           ScreenCase{{3840, 2160}, 0.5f, 2.0f}, ScreenCase{{960, 1080}, 0.0f, 0.5f}));

class LayoutGroupTest : public UiFixture {};

TEST_F(LayoutGroupTest, VerticalGroupStacksAndTheFitterGrowsToIt) {
    Node* canvas = MakeCanvas();
    RectTransform* panel = Element(canvas, "Panel", {0, 0}, {300, 10});
    // The top pivot keeps the upper edge in place while the fitter grows the height from 10 to
    // 290.
    panel->pivot = {0.5f, 1};
    auto* group = panel->GetNode()->AddComponent<VerticalLayoutGroup>();
    group->padding = {20, 20, 20, 20};
    group->spacing = 10;
    group->childAlignment = TextAnchor::UpperCenter;
    panel->GetNode()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RectTransform* a = Element(panel->GetNode(), "A", {}, {100, 100});
    RectTransform* b = Element(panel->GetNode(), "B", {}, {200, 50});
    RectTransform* hidden = Element(panel->GetNode(), "Hidden", {}, {100, 999});
    // Its 999 units would show in the total if an inactive child were still counted.
    hidden->GetNode()->SetActive(false);
    RectTransform* c = Element(panel->GetNode(), "C", {}, {100, 80});
    ui->Refresh();
    EXPECT_FLOAT_EQ(panel->Size().y, 20 + 100 + 10 + 50 + 10 + 80 + 20);
    // The panel's top edge is at canvas y 0, the screen's middle row (540).
    ExpectRect(a->ScreenRect(), 960 - 50, 540 - 20 - 100, 100, 100);
    // B starts below the padding, A and one gap, 20 + 100 + 10 = 130; C adds 50 + 10 to that, 190.
    ExpectRect(b->ScreenRect(), 960 - 100, 540 - 130 - 50, 200, 50);
    ExpectRect(c->ScreenRect(), 960 - 50, 540 - 190 - 80, 100, 80);
}

TEST_F(LayoutGroupTest, HorizontalGroupControlsAndExpandsSizes) {
    Node* canvas = MakeCanvas();
    RectTransform* row = Element(canvas, "Row", {0, 0}, {620, 100});
    auto* group = row->GetNode()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    RectTransform* a = Element(row->GetNode(), "A", {}, {50, 10});
    RectTransform* b = Element(row->GetNode(), "B", {}, {50, 10});
    ui->Refresh();
    // 620 less one gap shared by two children of equal preferred width.
    EXPECT_FLOAT_EQ(a->Size().x, 300);
    EXPECT_FLOAT_EQ(a->Size().y, 100);
    ExpectRect(b->ScreenRect(), 960 - 310 + 320, 540 - 50, 300, 100);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumns) {
    Node* canvas = MakeCanvas();
    RectTransform* grid = Element(canvas, "Grid", {0, 0}, {400, 400});
    grid->anchorMin = grid->anchorMax = {0, 1};
    grid->pivot = {0, 1};
    auto* g = grid->GetNode()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->constraint = GridConstraint::FixedColumnCount;
    // Three cells would fit into 400 units (3 * 100 + 2 * 10 = 320), so it is this count that
    // makes two columns and, with five cells, three rows.
    g->constraintCount = 2;
    grid->GetNode()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Element(grid->GetNode(), "Cell", {}, {1, 1}));
    ui->Refresh();
    EXPECT_FLOAT_EQ(grid->Size().y, 3 * 100 + 2 * 10);
    // Cell 3: second column, second row, from the screen's top-left corner.
    ExpectRect(cells[3]->ScreenRect(), 110, 1080 - 110 - 100, 100, 100);
    ExpectRect(cells[4]->ScreenRect(), 0, 1080 - 220 - 100, 100, 100);
}

TEST_F(LayoutGroupTest, MovingTheNodeMovesTheAnchoredPosition) {
    // Tweens move nodes; the rectangle must follow instead of snapping back at the next layout.
    Node* canvas = MakeCanvas();
    RectTransform* e = Element(canvas, "E", {10, 20}, {50, 50});
    ui->Refresh();
    e->GetNode()->SetLocalPosition({110, 20, 0});
    // This is the layout pass that would put the node back at x 10 if the move had not been taken
    // over into the anchored position.
    ui->Refresh();
    EXPECT_FLOAT_EQ(e->AnchoredPosition().x, 110);
    EXPECT_FLOAT_EQ(e->GetNode()->LocalPosition().x, 110);
}

}  // namespace
}  // namespace Torvane::Engine::Testing
