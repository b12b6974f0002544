// Taps, long presses, swipes and flicks through real fingers on a touchable object.
#include <gtest/gtest.h>

#include "tests/gestures/GestureFixture.h"

namespace Torvane::Test {
namespace {

using namespace Torvane::Engine;
using Game::DumpDirection;
using Game::TouchType;

using TapAndPressTest = GestureFixture;

// A press counts when it is short, whatever the gap before it, and a long one sets the count back
// to zero. With three taps needed, holds of 0.1, 0.4, 0.1, 0.1 count 1, 0, 1, 2 and fire nothing;
// one more quick press makes 3 and fires. Six quick taps fire twice, so the count also restarts
// after firing.
TEST_F(TapAndPressTest, MultiTapCountsQuickPressesHoweverFarApartAndALongPressStartsAgain) {
    struct Case {
        const char* name;
        std::vector<double> presses;  // seconds each press is held
        double gap;                   // seconds between presses
        int fires;
    };
    const Case cases[] = {
        {"three quick taps", {0.1, 0.1, 0.1}, 0.2, 1},
        {"three quick taps, seconds apart", {0.1, 0.1, 0.1}, 3.0, 1},
        {"a 400 ms press in between", {0.1, 0.4, 0.1, 0.1}, 0.2, 0},
        {"then a third quick one", {0.1, 0.4, 0.1, 0.1, 0.1}, 0.2, 1},
        {"six quick taps", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 0.2, 2},
        {"just under 300 ms counts", {0.29, 0.29, 0.29}, 0.2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = MakeTouchable(TouchType::Click, {0, 0}, {1, 1}, [](ProbeTouchEvent& p) { p._clickCount = 3; });
        for (double held : c.presses) {
            Tap({0.1f, 0.1f}, held);
            StepSeconds(c.gap);
        }
        EXPECT_EQ(probe->clicks, c.fires);
        // The long press still reports its down and up; it is only left out of the tap count.
        EXPECT_EQ(probe->downs, static_cast<int>(c.presses.size()));
        EXPECT_EQ(probe->ups, static_cast<int>(c.presses.size()));
        touchable->Destroy();
        Step();
    }
}

TEST_F(TapAndPressTest, LongPressFiresOnlyAfterItsTimeAndASecondFingerStartsNoSecondWait) {
    auto probe = MakeTouchable(TouchType::Long, {0, 0}, {2, 2});
    Tap({0, 0}, 0.7);
    // Waits well past 0.8 s from the press, so a wait that outlived the lift would show up here.
    StepSeconds(1.0);
    EXPECT_EQ(probe->longs, 0) << "lifted at 0.7 s";

    Down(0, {0, 0});
    StepSeconds(0.3);
    Down(1, {0.5f, 0.5f});
    // About 0.77 s after the first finger landed, just short of the 0.8 s needed; the next 0.1 s
    // crosses it.
    StepSeconds(0.45);
    EXPECT_EQ(probe->longs, 0);
    StepSeconds(0.1);
    EXPECT_EQ(probe->longs, 1) << "0.8 s after the first finger";
    // The second finger landed at about 0.3 s, so a wait of its own would end near 1.1 s, inside
    // this second.
    StepSeconds(1.0);
    EXPECT_EQ(probe->longs, 1) << "the second finger started no wait of its own";
    Up(1, {0.5f, 0.5f});
    Up(0, {0, 0});
    EXPECT_EQ(probe->downs, 2);
    EXPECT_EQ(probe->ups, 2);
}

TEST_F(TapAndPressTest, DestroyingTheNodeEndsALongPressInProgress) {
    auto probe = MakeTouchable(TouchType::Long);
    Down(0, {0, 0});
    StepSeconds(0.4);
    // The press would have completed at 0.8 s, within the second that follows. The test's shared
    // pointer keeps the probe alive, so its counter can still be read after the node is gone.
    touchable->Destroy();
    StepSeconds(1.0);
    EXPECT_EQ(probe->longs, 0);
    Up(0, {0, 0});
}

TEST_F(TapAndPressTest, SwipeFiresOnTheMoveAfterItsCountAndLiftingClearsTheCount) {
    auto probe = MakeTouchable(TouchType::Swipe, {0, 0}, {6, 6}, [](ProbeTouchEvent& p) { p._swipeCount = 5; });
    // Moves count once the finger is past the receiver's drag threshold (0.1 units) from where
    // it pressed; the swipe starts beyond it.
    Vec2 at = ToScreen({0, 0}), far = ToScreen({0.2f, 0}) - at;
    // `far` is 0.2 units in pixels, twice the drag threshold, so even the first move lies beyond
    // it and every 3-pixel step counts.
    DownScreen(0, at);
    for (int i = 1; i <= 5; ++i) MoveScreen(0, at + far + Vec2{3.0f * i, 0});
    EXPECT_EQ(probe->swipes, 0) << "five qualifying moves";
    MoveScreen(0, at + far + Vec2{18, 0});
    EXPECT_EQ(probe->swipes, 1) << "the sixth";
    for (int i = 1; i <= 3; ++i) MoveScreen(0, at + far + Vec2{18, 3.0f * i});
    UpScreen(0, at + far + Vec2{18, 9});
    // Three moves were counted before the lift; the next finger starts from zero.
    Vec2 down{0, -far.x};
    DownScreen(0, at);
    // With the three earlier moves still counted, the third move here would have been the sixth
    // and fired.
    for (int i = 1; i <= 5; ++i) MoveScreen(0, at + down + Vec2{0, -3.0f * i});
    EXPECT_EQ(probe->swipes, 1);
    // From (0, -15) to (0.5, -15.5) is about 0.7 pixels, so the count stays at five. The next move
    // covers 3.5 pixels and becomes the sixth.
    MoveScreen(0, at + down + Vec2{0.5f, -15.5f});
    EXPECT_EQ(probe->swipes, 1) << "a move of less than a pixel does not qualify";
    MoveScreen(0, at + down + Vec2{0.5f, -19});
    EXPECT_EQ(probe->swipes, 2);
    UpScreen(0, at);
}

TEST_F(TapAndPressTest, FlickFiresOnlyInItsDirectionAndMostlyAlongIt) {
    struct Case {
        DumpDirection direction;
        Vec2 moved;  // screen pixels, y up
        bool fires;
    };
    // A flick needs the right sign, more than a tiny distance and a dominant axis: (60, 20) goes
    // right, (20, 400) is mostly vertical, and 0.8 pixels is too short where 2 are enough.
    const Case cases[] = {
        {DumpDirection::Right, {60, 20}, true},    {DumpDirection::Right, {2, 0}, true},
        {DumpDirection::Right, {0.8f, 0}, false},  {DumpDirection::Right, {-60, 0}, false},
        {DumpDirection::Right, {20, 400}, false},  {DumpDirection::Left, {-60, 10}, true},
        {DumpDirection::Top, {10, 60}, true},      {DumpDirection::Top, {0, -60}, false},
        {DumpDirection::Bottom, {-10, -60}, true}, {DumpDirection::Bottom, {60, -20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << static_cast<int>(c.direction) << " moved " << c.moved.x << ","
                                          << c.moved.y);
        auto probe = MakeTouchable(TouchType::Dump, {0, 0}, {1, 1}, [&](ProbeTouchEvent& p) { p._direction = c.direction; });
        Vec2 at = ToScreen({0, 0});
        DownScreen(0, at);
        // Half the way is a move and the rest comes with the lift: for (60, 20) the finger moves
        // to (30, 10) and lifts at (60, 20).
        MoveScreen(0, at + c.moved * 0.5f);
        UpScreen(0, at + c.moved);
        EXPECT_EQ(probe->dumps, c.fires ? 1 : 0);
        touchable->Destroy();
        Step();
    }
}

TEST_F(TapAndPressTest, OutsidePlayTapsStillCountButDragsAreIgnored) {
    auto clicker = MakeTouchable(TouchType::Click, {-3, 0});
    // The next MakeTouchable overwrites `touchable`, so the first node is kept here for the
    // position check at the end.
    Node* clickNode = touchable;
    auto dragger = MakeTouchable(TouchType::Drag, {3, 0});
    gc->OnGameStateChange(false);
    Tap({-3, 0});
    Down(0, {3, 0});
    Move(0, {3.5f, 0.5f});
    Up(0, {3.5f, 0.5f});
    EXPECT_EQ(clicker->clicks, 1);
    EXPECT_EQ(dragger->drags, 0);
    EXPECT_EQ(touchable->Position().xy(), (Vec2{3, 0}));
    EXPECT_EQ(clickNode->Position().xy(), (Vec2{-3, 0}));
}

}  // namespace
}  // namespace Torvane::Test
