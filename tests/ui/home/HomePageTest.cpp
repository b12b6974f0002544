/*
 * Checks the home page by itself: the swap of plate, background and logo between chapters, the
 * arrows, and the button presses passed to the listener. Open shows the template, sets the
 * listener and calls InitNextUI, which shows or hides the arrows by the number of chapters, so the
 * catalogue has to be filled before it. The animation test reads the state twice, straight after
 * the click for the starting values and again once the tweens have run out.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/HomePage.h"

namespace Torvane::Test {
namespace {

using Engine::Node;
using HomeUI::HomePage;

class HomePageTest : public HomeFixture {
protected:
    HomePage* Open() {
        root = Show("HomePage");
        page = root->GetComponent<HomePage>();
        page->SetIHomePageListener(&events);
        page->InitNextUI();
        return page;
    }
    // The chapter id is used directly as the index of the plate, and likewise for backgrounds and
    // logos.
    Node* Plate(int id) const { return page->_typeTfs[static_cast<size_t>(id)].Get(); }
    Engine::UiImage* Bg(int id) const { return page->_bgTf[static_cast<size_t>(id)].Get(); }
    Node* root = nullptr;
    HomePage* page = nullptr;
};

TEST_F(HomePageTest, OneChapterHidesTheArrowsTwoShowThem) {
    SetCatalogue({{1, 3}});
    Open();
    EXPECT_FALSE(page->_leftTf->ActiveSelf());
    EXPECT_FALSE(page->_rightTf->ActiveSelf());
    // SetCatalogue appends, so without the reset chapter 1 would be listed twice.
    Config::BuildConfig::ResetCatalogue();
    SetCatalogue({{0, 3}, {1, 3}});
    page->InitNextUI();
    EXPECT_TRUE(page->_leftTf->ActiveSelf());
    EXPECT_TRUE(page->_rightTf->ActiveSelf());
}

TEST_F(HomePageTest, ShowingAChapterSwapsPlateBackgroundAndLogoAndTellsTheListener) {
    SetCatalogue({{1, 3}});
    Open();
    // False asks for the change without animation, so the end state can be read at once.
    page->SetCurrentChapter(1, false);
    EXPECT_TRUE(Plate(1)->ActiveSelf());
    EXPECT_FALSE(Plate(0)->ActiveSelf());
    EXPECT_TRUE(Bg(1)->GetNode()->ActiveSelf());
    EXPECT_FALSE(Bg(0)->GetNode()->ActiveSelf());
    EXPECT_EQ(page->_logoImage->sprite, page->_logo[1]);
    EXPECT_EQ(events.log, (std::vector<std::string>{"chapter 1"}));

    page->SetCurrentChapter(1, true);  // already shown: no animation, no call
    Step();
    EXPECT_EQ(events.log.size(), 1u);
    EXPECT_FALSE(Engine::Tween::IsTweening(Plate(1)));
}

TEST_F(HomePageTest, TheNextChapterAlternatesAndSlidesInFromTheSideItComesFrom) {
    SetCatalogue({{0, 3}, {1, 3}});
    Open();
    // Half of this width is the distance from which the incoming plate starts.
    const float w = Plate(0)->GetComponent<Engine::RectTransform>()->Size().x;

    page->OnClickNextChapter();  // 0 -> 1: in from the right
    EXPECT_EQ(page->_chapterIndex, 1);
    // No step has run since the click, so this is the starting point of the slide: half a width to
    // the right, with the new background still fully transparent.
    EXPECT_FLOAT_EQ(Plate(1)->LocalPosition().x, 0.5f * w);
    EXPECT_FALSE(Plate(0)->ActiveSelf());
    EXPECT_FLOAT_EQ(Bg(1)->color.a, 0);
    // The extra 0.05 s is six steps, enough for the tweens to have ended.
    Seconds(HomePage::kSwitchSeconds + 0.05f);
    EXPECT_NEAR(Plate(1)->LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(Bg(1)->color.a, 1, 1e-3);
    EXPECT_FALSE(Bg(0)->GetNode()->ActiveSelf()) << "the old background goes when its scale tween ends";
    EXPECT_NEAR(Bg(0)->GetNode()->LocalScale().x, 1.1f, 1e-3) << "leaving chapter 0 grows";

    // With two chapters, next wraps from 1 back to 0, and the lower index decides the side: the
    // plate starts at minus half a width.
    page->OnClickNextChapter();  // 1 -> 0: in from the left
    EXPECT_EQ(page->_chapterIndex, 0);
    EXPECT_FLOAT_EQ(Plate(0)->LocalPosition().x, -0.5f * w);
    Seconds(HomePage::kSwitchSeconds + 0.05f);
    // Leaving chapter 1 shrinks its background to 0.9. The background of chapter 0, left at 1.1 by
    // the first click, must be back at 1.0 when it returns.
    EXPECT_NEAR(Bg(1)->GetNode()->LocalScale().x, 0.9f, 1e-3);
    EXPECT_NEAR(Bg(0)->GetNode()->LocalScale().x, 1.0f, 1e-3);
    // Two clicks give two entries, so opening the page reports no chapter of its own.
    EXPECT_EQ(events.log, (std::vector<std::string>{"chapter 1", "chapter 0"}));
}

TEST_F(HomePageTest, ButtonsForwardToTheListenerAndDoNothingWithoutOne) {
    SetCatalogue({{1, 3}});
    Open();
    for (const char* name : {"Setting", "Start", "Store", "Levels"}) Tap(root->Find(name));
    EXPECT_EQ(events.log, (std::vector<std::string>{"setting", "start", "store", "levels"}));
    // Without a listener a tap and a chapter change still have to run through, and the log keeps
    // its four entries.
    page->SetIHomePageListener(nullptr);
    Tap(root->Find("Start"));
    page->OnClickNextChapter();
    EXPECT_EQ(events.log.size(), 4u);
}

}  // namespace
}  // namespace Torvane::Test
