/*
 * Checks the level list by itself: pictures and lights drawn from saved progress, the focus
 * marker, scrolling, the pager with its arrows, and the clicks passed to the listener. A test
 * fills the catalogue and the saved progress first and calls Open afterwards, because the list
 * takes its pages and its opening state from them. Progress saved while the list is open is
 * followed by UpFocusState, which brings the buttons up to date. Level indices count from zero,
 * pages of the pager from one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/ChapterItem.h"
#include "ui/home/HomeItem.h"
#include "ui/home/HomeList.h"
#include "ui/home/PageView.h"

namespace Torvane::Test {
namespace {

using database::UIData;
using Engine::Node;
using HomeUI::ChapterItem;
using HomeUI::HomeItem;
using HomeUI::HomeList;
using HomeUI::PageView;

const std::string kArt = "Assets/Prefabs/ui/home/Art/";

class HomeListTest : public HomeFixture {
protected:
    HomeList* Open() {
        // Sets `root` and `list`, which Item and the tests read, so nothing else here works before
        // it.
        root = Show("HomeList");
        list = root->GetComponent<HomeList>();
        list->SetOnHomeListListener(&events);
        Seconds(0.5f);  // the pager learns its size, the saved chapter's page is selected
        return list;
    }
    HomeItem* Item(int chapterId, int index) const {
        ChapterItem* page = list->GetChapterItem(chapterId);
        // Null means that the chapter has no page. The index is handed on to the page as it is.
        return page ? page->Item(index) : nullptr;
    }
    Node* root = nullptr;
    HomeList* list = nullptr;
};

TEST_F(HomeListTest, LevelsBeforeTheFrontierArePassedTheFrontierIsCurrentTheRestLocked) {
    SetCatalogue({{1, 8}});
    // Progress and the level last played are saved separately. Passing 0 to 2 puts the frontier at
    // 3, while the marker sits at 2, on a level already passed.
    for (int i = 0; i < 3; ++i) UIData::UpPassLevel(1, i);  // three levels passed
    UIData::UpChapterPlayLevel(1, 2);
    Open();
    struct Case {
        int index;
        const char* picture;
        const char* light;
        bool number;
    } cases[] = {
        {0, "BrainPassed", "LightOpen", true}, {2, "BrainPassed", "LightOpen", true}, {3, "BrainCurrent", "LightOpen", true},
        {4, "Locked", "LightLocked", false},   {7, "Locked", "LightLocked", false},
    };
    for (const Case& c : cases) {
        HomeItem* item = Item(1, c.index);
        ASSERT_TRUE(item) << c.index;
        EXPECT_EQ(item->Picture(), kArt + c.picture + ".shape") << c.index;
        EXPECT_EQ(item->Light(), kArt + c.light + ".shape") << c.index;
        EXPECT_EQ(item->IsNumberShown(), c.number) << c.index;
        EXPECT_EQ(item->IsFocused(), c.index == 2) << "the saved play level carries the focus";
    }
    // The label counts from one, so index 3 reads "4".
    EXPECT_EQ(Item(1, 3)->_text->Text(), "4");
}

TEST_F(HomeListTest, APlotChapterUsesItsOwnPicturesAndLabel) {
    // SetCatalogue gives plot levels to any id but 1. With index 0 passed, index 1 is the
    // frontier.
    SetCatalogue({{0, 3}});
    UIData::UpPassLevel(0, 0);
    Open();
    HomeItem* passed = Item(0, 0);
    EXPECT_EQ(passed->Picture(), kArt + "PlotPassed.shape");
    EXPECT_EQ(Item(0, 1)->Picture(), kArt + "PlotCurrent.shape");
    // A button carries a label for each kind: entry 0 shows on a plot level and entry 1 stays
    // hidden.
    EXPECT_TRUE(passed->_texts[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(passed->_texts[1]->GetNode()->ActiveSelf());
}

TEST_F(HomeListTest, PassingTheFrontierOpensTheNextLevelWithoutTheFocusMarker) {
    SetCatalogue({{1, 6}});
    Open();
    // With nothing passed the frontier is index 0, so index 1 starts out locked; the change
    // checked below therefore comes from the calls that follow.
    ASSERT_FALSE(Item(1, 1)->IsNumberShown());
    UIData::UpPassLevel(1, 0);  // what the main UI saves after a first win of level 1
    // False as the last argument redraws the level as open but leaves the marker where it was. The
    // focus test passes true to move it.
    list->UpFocusState(1, 1, false);
    HomeItem* next = Item(1, 1);
    EXPECT_EQ(next->Picture(), kArt + "BrainCurrent.shape");
    EXPECT_TRUE(next->IsNumberShown());
    EXPECT_FALSE(next->IsFocused());
    EXPECT_EQ(Item(1, 0)->Picture(), kArt + "BrainPassed.shape");
    EXPECT_TRUE(Item(1, 0)->IsFocused()) << "the level last played keeps the marker";
}

TEST_F(HomeListTest, FocusMovesTheMarkerAndScrollsOnlyWhenTheButtonIsOutOfView) {
    SetCatalogue({{1, 62}});
    for (int i = 0; i < 62; ++i) UIData::UpPassLevel(1, i);
    Open();
    ChapterItem* page = list->GetChapterItem(1);
    Node* content = page->_content.Get();
    // The resting height is the reference for both moves: scrolling towards the last row raises
    // the content's y.
    const float top = content->LocalPosition().y;

    list->UpFocusState(1, 3, true);  // first row: in view
    EXPECT_TRUE(Item(1, 3)->IsFocused());
    EXPECT_FALSE(Item(1, 0)->IsFocused());
    EXPECT_FLOAT_EQ(content->LocalPosition().y, top);

    list->UpFocusState(1, 60, true);  // last row: far below the view
    Step();
    EXPECT_TRUE(Item(1, 60)->IsFocused());
    EXPECT_FALSE(Item(1, 3)->IsFocused());
    // A large shift alone doesn't prove that the right row is shown, so the button's own origin is
    // also turned into a screen point and looked for inside the scroll view.
    EXPECT_GT(content->LocalPosition().y, top + 500);
    auto* view = page->_scrollRect->GetNode()->GetComponent<Engine::RectTransform>();
    auto* button = Item(1, 60)->GetNode()->GetComponent<Engine::RectTransform>();
    EXPECT_TRUE(view->ContainsScreenPoint(button->LocalToScreenPoint({0, 0})));
}

TEST_F(HomeListTest, ClicksAndBackReachTheListener) {
    SetCatalogue({{1, 10}});
    Open();
    Tap(Item(1, 0)->GetNode());
    Tap(Item(1, 5)->GetNode());  // locked: still forwarded, the main UI refuses it
    Tap(root->Find("Top/Back"));
    // The figures are list index, chapter id and level index, so the only chapter, with id 1,
    // gives 0,1 and then the index tapped.
    EXPECT_EQ(events.log, (std::vector<std::string>{"level 0,1,0", "level 0,1,5", "back"}));
    // Read shortly after the taps, while the shake still runs. A longer wait before this check
    // would let the tween end.
    EXPECT_TRUE(Engine::Tween::IsTweening(Item(1, 5)->_screenImage->GetNode())) << "a locked level shakes";
    EXPECT_FALSE(Engine::Tween::IsTweening(Item(1, 0)->_screenImage->GetNode()));
}

TEST_F(HomeListTest, OneChapterShowsNoArrows) {
    SetCatalogue({{1, 10}});
    Open();
    EXPECT_FALSE(list->_leftButton->ActiveSelf());
    EXPECT_FALSE(list->_rightButton->ActiveSelf());
    EXPECT_EQ(list->_title->Text(), "brainstorm");
}

TEST_F(HomeListTest, ArrowsTitleAndBarFollowThePage) {
    SetCatalogue({{0, 4}, {1, 4}});
    // Has to be saved before Open, which picks the page from it. Chapter 1 is second in the
    // catalogue, so it is page 2, the last one, and has no right arrow.
    UIData::UpPlayChapter(1);
    Open();
    PageView* pager = list->_pageView.Get();
    EXPECT_EQ(pager->GetSelectPage(), 2) << "opens on the saved play chapter";
    EXPECT_TRUE(list->_leftButton->ActiveSelf());
    EXPECT_FALSE(list->_rightButton->ActiveSelf());
    EXPECT_EQ(list->_title->Text(), "brainstorm");
    // Kept as a copy, because the image's colour changes with the page.
    Engine::Color brainBar = list->_topBgImage->color;

    // Goes one page back, from 2 to 1. Page, arrows, title and bar are read without a step in
    // between, so they have to change within the call.
    list->OnClickLastChapter();
    EXPECT_EQ(pager->GetSelectPage(), 1);
    EXPECT_FALSE(list->_leftButton->ActiveSelf());
    EXPECT_TRUE(list->_rightButton->ActiveSelf());
    EXPECT_EQ(list->_title->Text(), "storyline");
    Engine::Color storyBar;
    Engine::Color::TryParseHtml("#69DDE9", storyBar);
    EXPECT_EQ(list->_topBgImage->color, storyBar);
    EXPECT_NE(brainBar, storyBar);

    list->OnClickLastChapter();  // no page before the first
    EXPECT_EQ(pager->GetSelectPage(), 1);
}

TEST_F(HomeListTest, RequestsForAChapterWithoutAPageAreIgnored) {
    SetCatalogue({{1, 4}});
    Open();
    // Chapter 7 is not in the catalogue. Both calls must return without touching the page that
    // exists, so the marker stays on index 0.
    list->UpFocusState(7, 1, true);
    list->ScrollToBottom(7);
    EXPECT_TRUE(Item(1, 0)->IsFocused());
}

TEST_F(HomeListTest, ScrollToBottomShowsTheSupportPanel) {
    SetCatalogue({{1, 62}});
    Open();
    ChapterItem* page = list->GetChapterItem(1);
    ASSERT_TRUE(page->_content->Find("SupportUs"));
    list->ScrollToBottom(1);
    Step();
    // A normalized position of 0 is the very end of the scroll range, where the last of the
    // content is in view.
    EXPECT_NEAR(page->_scrollRect->VerticalNormalizedPosition(), 0, 1e-3);
}

// Drags on the pager of three chapters, as shares of a page's width.
TEST_F(HomeListTest, ADragTurnsOnePageOnlyPastThirtyPercent) {
    SetCatalogue({{0, 2}, {1, 2}, {2, 2}});
    Open();
    PageView* pager = list->_pageView.Get();
    ASSERT_EQ(pager->GetSelectPage(), 1);
    const float width = pager->PageSize().x;
    // The cases build on one another, so their order matters. From page 1, -0.2 is too short and
    // stays; -0.4 turns to page 2; 0.25 the other way is too short again; -0.9 turns to page 3 and
    // 0.9 back to 2, one page each although the drag covers almost a full width.
    struct Case {
        float share;
        int page;
    } cases[] = {{-0.2f, 1}, {-0.4f, 2}, {0.25f, 2}, {-0.9f, 3}, {0.9f, 2}};
    for (const Case& c : cases) {
        Engine::Vec2 from{960, 500};
        Down(0, from);
        DragTo(0, from, from + Engine::Vec2{c.share * width, 0}, 10);
        Up(0, from + Engine::Vec2{c.share * width, 0});
        // Leaves time for the page to settle, both for the position read below and for the next
        // drag, which must start from a resting page.
        Seconds(1.5f);
        EXPECT_EQ(pager->GetSelectPage(), c.page) << c.share;
        // The content moves left by one width for each page after the first: page 1 rests at 0 and
        // page 3 at minus two widths.
        EXPECT_NEAR(list->_content->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, -width * (c.page - 1), 1.0f)
            << c.share;
    }
}

TEST_F(HomeListTest, APagerWithoutAScrollViewDisablesItself) {
    Node* n = canvas->CreateChild("Pager");
    n->AddComponent<Engine::RectTransform>();
    auto* pager = n->AddComponent<PageView>();
    Step();
    // The pager finds no scroll view in its first step and switches itself off. Selecting a page
    // afterwards has no effect: it stays at 0, which is no page, as pages count from one.
    EXPECT_FALSE(pager->Enabled());
    pager->SetSelectPage(1);
    EXPECT_EQ(pager->GetSelectPage(), 0);
}

}  // namespace
}  // namespace Torvane::Test
