/*
 * Checks the ease curves as plain functions, then single tweens on a stepped engine: values over
 * time, loops, relative moves, rotation, getters and setters, and the ways a tween can end. A
 * typical test creates a tween, steps to a moment that falls on a frame, and reads the node and
 * the handle. Completion counters tell a tween that finished from one that was stopped, since both
 * leave an inactive handle. The fixture's clock starts at 0 and isn't reset inside a test, so
 * later parts use StepFor or an offset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/tween/TweenFixture.h"

using namespace Torvane::Engine;
using TweenTesting::TweenFixture;

namespace {

// The midpoint tells the curves of a family apart, as their ends agree. An in form and its out
// form add up to 1 there: 0.25 and 0.75 for quad. The in-out forms all pass through 0.5.
struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

TEST(Ease, CurvesMeetTheEndsAndTheirKnownMidpoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},      {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},       {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
        {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
        {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
        {Ease::Unset, 0.75f},  // the default: out-quad
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Back and elastic curves leave the range 0 to 1 on the way, as their midpoints show, but
        // must still land on both ends.
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
    }
    // Off the midpoint, where the in-out forms and elastic curves differ from their halves.
    EXPECT_NEAR(EaseValue(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5);
    // In and out elastic mirror each other: the value at 0.25 and the one at 0.75 add up to 1.
    EXPECT_NEAR(EaseValue(Ease::InElastic, 0.25f), -0.0055243f, 1e-6);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.75f), 1.0055243f, 1e-6);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.25f), 0.4726563f, 1e-6);
}

// `time` counts from the start of the case, and the checks must be in rising order.
struct Check {
    double time;
    float x;
};
struct TimingCase {
    const char* name;
    std::function<Tween(Node*)> make;
    std::vector<Check> checks;
};

// The loop cases look 0.125 s into a pass of 0.5 s, a quarter of the way. At 0.625 a restart gives
// 0.25 and a yoyo, on its way back, 0.75. For the endless yoyo, 10.125 comes after 20 full passes,
// so it runs forward at 0.25, and 10.625 comes after 21, so it runs back at 0.75. Checks past the
// end show that the last value holds.
TEST_F(TweenFixture, SingleTweensReachTheirValuesAtTheRightTimes) {
    const TimingCase cases[] = {
        {"linear",
         [](Node* n) { return Tween::LocalMoveX(n, 2, 1).SetEase(Ease::Linear); },
         {{0.25, 0.5f}, {0.5, 1}, {1, 2}, {1.5, 2}}},
        {"default ease is out-quad", [](Node* n) { return Tween::LocalMoveX(n, 2, 1); }, {{0.5, 1.5f}, {1, 2}}},
        {"in-quad", [](Node* n) { return Tween::LocalMoveX(n, 2, 1).SetEase(Ease::InQuad); }, {{0.5, 0.5f}, {1, 2}}},
        {"delay",
         [](Node* n) { return Tween::LocalMoveX(n, 2, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear); },
         {{0.25, 0}, {0.5, 1}, {0.75, 2}}},
        {"restart loops",
         [](Node* n) { return Tween::LocalMoveX(n, 1, 0.5f).SetLoops(2).SetEase(Ease::Linear); },
         {{0.25, 0.5f}, {0.625, 0.25f}, {1, 1}, {2, 1}}},
        {"yoyo loops",
         [](Node* n) { return Tween::LocalMoveX(n, 1, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear); },
         {{0.25, 0.5f}, {0.625, 0.75f}, {1, 0}, {2, 0}}},
        {"endless yoyo",
         [](Node* n) { return Tween::LocalMoveX(n, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear); },
         {{10.125, 0.25f}, {10.625, 0.75f}}},
        {"relative",
         [](Node* n) { return Tween::LocalMoveX(n, 2, 1).SetRelative().SetEase(Ease::Linear); },
         {{0.5, 1}, {1, 2}}},
        {"zero duration", [](Node* n) { return Tween::LocalMoveX(n, 3, 0); }, {{1.0 / 128, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tweens start from the node's current place, and the expected values assume 0.
        node->SetLocalPosition({0, 0, 0});
        double start = now;
        int completions = 0;
        Tween t = c.make(node).OnComplete([&] { ++completions; });
        for (const auto& check : c.checks) {
            StepTo(start + check.time);
            EXPECT_NEAR(X(), check.x, 1e-4) << "at " << check.time;
        }
        // The endless yoyo is still running here and has nothing to report, so the count is
        // checked just for tweens that have ended.
        if (t.IsComplete() || !t.IsActive()) {
            EXPECT_EQ(completions, 1);
        }
        // The completion callback refers to the local counter, so the tween must not outlive this
        // pass.
        t.Kill();
        StepFor(kFrame);
    }
}

TEST_F(TweenFixture, CompletionComesOnceAtTheEnd) {
    int completions = 0;
    Tween t = Tween::LocalMoveX(node, 1, 0.5f).OnComplete([&] { ++completions; });
    // One frame short of the end the tween must still be playing, which pins completion to the
    // frame that reaches 0.5 and not an earlier one.
    StepTo(0.5 - kFrame);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.IsPlaying());
    StepTo(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    StepTo(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TransformsOfEveryKind) {
    Node* parent = engine.GetScene().CreateNode("parent");
    parent->SetLocalPosition({10, 0, 0});
    Node* child = parent->CreateChild("child");
    // Move takes a world position while the parent stands at x = 10, so the child's local x has to
    // end at 12 - 10 = 2.
    Tween::Move(child, Vec3{12, 1, 0}, 0.5f);
    Tween::LocalRotate(node, 90, 0.5f);
    Node* scaled = engine.GetScene().CreateNode("scaled");
    Tween::Scale(scaled, 2.0f, 0.5f);
    StepTo(0.5);
    EXPECT_NEAR(child->Position().x, 12, 1e-4);
    EXPECT_NEAR(child->Position().y, 1, 1e-4);
    EXPECT_NEAR(node->LocalRotation(), 90, 1e-4);
    EXPECT_NEAR(child->LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(scaled->LocalScale().x, 2, 1e-5);
    // A single scale number applies to x and leaves z at 1.
    EXPECT_NEAR(scaled->LocalScale().z, 1, 1e-5);
}

TEST_F(TweenFixture, RotationTakesTheShortestWayUnlessAskedOtherwise) {
    node->SetLocalRotation(350);
    Tween::LocalRotate(node, 10, 1).SetEase(Ease::Linear);
    StepTo(0.5);
    // From 350 to 10 the short way is 20 degrees up, so halfway is 360. The fmod makes 360 and 0,
    // or 370 and 10, read as the same angle.
    EXPECT_NEAR(std::fmod(node->LocalRotation() + 360, 360), 0, 1e-3);  // through 0, not 180
    StepTo(1);
    EXPECT_NEAR(std::fmod(node->LocalRotation() + 360, 360), 10, 1e-3);

    node->SetLocalRotation(0);
    // Exact keeps whole turns: halfway to 720 is 360. By the shortest way 720 would equal 0 and
    // the node would not turn at all.
    Tween::LocalRotate(node, 720, 1, RotateMode::Exact).SetEase(Ease::Linear);
    StepTo(1.5);
    EXPECT_NEAR(node->LocalRotation(), 360, 1e-3);
}

TEST_F(TweenFixture, GenericValuesThroughGetterAndSetter) {
    float size = 5;
    Color colour{1, 0, 0, 1};
    // With no target there is nothing whose destruction could end these tweens. The getters and
    // setters hold references to locals, which must live as long as the tweens are stepped.
    TweenFloat(
        nullptr, [&] { return size; }, [&](const float& v) { size = v; }, 3, 0.5f)
        .SetEase(Ease::Linear);
    TweenColor(
        nullptr, [&] { return colour; }, [&](const Color& c) { colour = c; }, Color{0, 0, 1, 1}, 0.5f)
        .SetEase(Ease::Linear);
    StepTo(0.25);
    EXPECT_NEAR(size, 4, 1e-4);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4);

    Color label{0.2f, 0.4f, 0.6f, 1};
    // Fades a colour through its whole value but may change just the alpha. It starts at 0.25, so
    // at 0.5 it is halfway, and green must still be 0.4.
    TweenAlpha(
        nullptr, [&] { return label; }, [&](const Color& c) { label = c; }, 0, 0.5f)
        .SetEase(Ease::Linear);
    StepTo(0.5);
    EXPECT_NEAR(size, 3, 1e-4);
    EXPECT_NEAR(label.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(label.g, 0.4f);
}

TEST_F(TweenFixture, KillByTargetStopsOnlyThatTargetsTweens) {
    Node* other = engine.GetScene().CreateNode("other");
    bool completed = false;
    Tween::LocalMoveX(node, 1, 1).OnComplete([&] { completed = true; });
    Tween::LocalMoveY(node, 1, 1);
    Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear);
    StepTo(0.25);
    // Taken before the kill, so that the later comparison shows the node didn't move another step.
    float x = X();
    EXPECT_TRUE(Tween::IsTweening(node));
    // Kill returns how many tweens it stopped, here the x and the y move. Without the second
    // argument it runs no completion callback.
    EXPECT_EQ(Tween::Kill(node), 2);
    EXPECT_FALSE(Tween::IsTweening(node));
    StepTo(1.5);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(other->LocalPosition().x, 1, 1e-4);

    // Killing with completion jumps to the end and reports it.
    Tween::LocalMoveX(node, 5, 1).OnComplete([&] { completed = true; });
    StepFor(0.25);
    Tween::Kill(node, true);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_TRUE(completed);
}

TEST_F(TweenFixture, DestroyingTheTargetKillsItsTweensQuietly) {
    Node* doomed = engine.GetScene().CreateNode("doomed");
    bool completed = false;
    Tween t = Tween::LocalMoveX(doomed, 1, 0.5f).OnComplete([&] { completed = true; });
    // One item loses its target at 0.25 and the other doesn't, which shows that a dead item
    // neither stops the sequence nor logs an error.
    Sequence s = Sequence::Create().Append(Tween::LocalMoveX(doomed, 3, 0.5f)).Join(Tween::LocalMoveX(node, 2, 0.5f));
    StepTo(0.25);
    doomed->Destroy();
    StepTo(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    // The sequence runs on for its other target.
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(Logged(LogKind::Error));
    // Ended tweens must leave the service too, or they would pile up over a long run.
    EXPECT_EQ(engine.Service<TweenService>()->ActiveCount(), 0u);
}

TEST_F(TweenFixture, ATweenOnAMissingOrDyingTargetDoesNothingAndSaysSo) {
    Node* doomed = engine.GetScene().CreateNode("doomed");
    doomed->Destroy();
    // No frame runs between Destroy and this call, so a target on its way out has to be refused at
    // once, just like a null one.
    Tween t = Tween::LocalMoveX(doomed, 1, 0.5f);
    Tween none = Tween::Move(nullptr, Vec3{1, 1, 0}, 0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(Logged(LogKind::Warning));
    none.SetEase(Ease::Linear).SetLoops(3).Kill();  // an empty handle takes every call
    StepTo(1);
    EXPECT_EQ(engine.Service<TweenService>()->ActiveCount(), 0u);
}

TEST_F(TweenFixture, PauseHoldsThePlaceAndPlayGoesOn) {
    Tween t = Tween::LocalMoveX(node, 1, 1).SetEase(Ease::Linear);
    StepTo(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    StepTo(1);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    // Elapsed counts played time, not game time: it stays at 0.25 although the clock is at 1.
    // Playing on from there gives 0.75 at 1.5 and the end at 1.75.
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6);
    t.Play();
    StepTo(1.5);
    EXPECT_NEAR(X(), 0.75f, 1e-4);
    StepTo(1.75);
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, AKilledTweenContinuesOverTheRemainingDistanceInTheRemainingTime) {
    int completions = 0;
    Tween t = Tween::LocalMoveX(node, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    StepTo(0.25);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-6);
    t.Kill();  // the object stops...
    StepTo(2);
    EXPECT_NEAR(X(), 1, 1e-4);
    // A killed handle still knows its goal and its progress. The node stands at 1 with 3 units and
    // 0.75 s to go, which is the old pace of 4 units a second, so 0.375 s later it is at 2.5. The
    // completion callback carries over and fires once, at the real end.
    Tween resumed = t.Continued();  // ...and resumes
    EXPECT_FLOAT_EQ(resumed.Duration(), 0.75f);
    StepTo(2.375);
    EXPECT_NEAR(X(), 2.5f, 1e-4);  // same pace as before the stop
    StepTo(2.75);
    EXPECT_NEAR(X(), 4, 1e-4);
    EXPECT_EQ(completions, 1);

    // A caller may give its own time, for example scaled by the distance left.
    node->SetLocalPosition({0, 0, 0});
    Tween u = Tween::LocalMoveX(node, 2, 1).SetEase(Ease::Linear);
    StepFor(0.5);
    // Called on a tween that is still running, Continued stops it first, so two tweens don't drive
    // the node at once. From x = 1 the last unit is spread over 2 s, which gives 1.5 after one
    // second.
    Tween v = u.Continued(2);
    EXPECT_FALSE(u.IsActive());
    StepFor(1);
    EXPECT_NEAR(X(), 1.5f, 1e-4);
}

TEST_F(TweenFixture, CompleteJumpsToTheEnd) {
    int completions = 0;
    Tween t = Tween::LocalMoveX(node, 3, 1).OnComplete([&] { ++completions; });
    StepTo(0.25);
    t.Complete();
    // The value and the callback are in place as soon as Complete returns, without another frame.
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
    StepTo(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, ACallbackThatThrowsIsReportedAndTheFrameGoesOn) {
    // Both calls fall due in the same frame, so the second shows that an exception from the first
    // is caught for that callback alone.
    Tween::DelayedCall(0.25f, [] { throw std::runtime_error("tween boom"); });
    bool later = false;
    Tween::DelayedCall(0.25f, [&] { later = true; });
    StepTo(0.5);
    EXPECT_TRUE(Logged(LogKind::Exception));
    EXPECT_TRUE(later);
}

TEST_F(TweenFixture, ATweenMadeInACompletionStartsNextFrame) {
    Tween::LocalMoveX(node, 1, 0.25f).SetEase(Ease::Linear).OnComplete([this] {
        Tween::LocalMoveX(node, 0, 0.25f).SetEase(Ease::Linear);
    });
    StepTo(0.25);
    EXPECT_FLOAT_EQ(X(), 1);
    // The chained tween steps from the next frame on, so the motion has no gap.
    StepTo(0.375);
    // The new tween goes from 1 to 0, and 0.125 s is half its time. Had it lost a frame at the
    // start, x would be 0.53125 here.
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

}  // namespace
