/*
 * Checks the timing of the tutorial's three looping motions: a bobbing arrow, a pulsing ring and a
 * hand that shows a drag. Each test starts a motion, steps the engine by a known time and compares
 * position, scale or alpha with the expected point of the loop.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "game/levels/guide/GuideAnimation.h"
#include "game/levels/guide/GuideArrow.h"
#include "game/levels/guide/GuideHand.h"
#include "tests/controls/ControlsFixture.h"

namespace Torvane::Test {
namespace {

using Engine::Node;

class GuideMotionTest : public ControlsFixture {
protected:
    // Runs 120 steps for a second. Adding 0.5 rounds to the nearest step, so 0.7 s gives 84 even
    // if the float product falls just under it.
    void Seconds(float s) { Step(static_cast<int>(s * 120 + 0.5f)); }
};

TEST_F(GuideMotionTest, TheArrowBobsDownAndBackFromWhereItStands) {
    Node* n = engine.GetScene().CreateNode("Arrow");
    n->SetLocalPosition({1, 2, 0});
    n->AddComponent<Game::GuideArrow>();
    Step();
    // The arrow takes 0.3 s down to 1.7 and 0.3 s back to 2. The third stretch proves that it
    // repeats.
    Seconds(0.3f);
    EXPECT_NEAR(n->LocalPosition().y, 1.7f, 0.02f);
    Seconds(0.3f);
    EXPECT_NEAR(n->LocalPosition().y, 2.0f, 0.02f);
    Seconds(0.3f);
    EXPECT_NEAR(n->LocalPosition().y, 1.7f, 0.02f) << "forever";
}

TEST_F(GuideMotionTest, TheRingPulsesAndRestartsEachTimeItIsEnabled) {
    Node* canvas = MakeCanvas();
    Engine::RectTransform* rt = Element(canvas, "Ring", {0, 0}, {100, 100});
    Node* n = rt->GetNode();
    auto* image = n->GetComponent<Engine::UiImage>();
    n->AddComponent<Game::GuideAnimation>();
    // Checked before any step: the ring takes its starting look as soon as the component is added,
    // so it never shows at full size and opacity first.
    EXPECT_FLOAT_EQ(n->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Step();
    Seconds(0.7f);
    EXPECT_NEAR(n->LocalScale().x, 1, 0.02f);
    EXPECT_NEAR(image->color.a, 1, 0.02f);
    Seconds(0.2f + 0.4f);
    EXPECT_NEAR(image->color.a, 0, 0.02f);
    Seconds(0.2f + 0.35f);  // into the next loop: growing again
    EXPECT_GT(n->LocalScale().x, 1.1f);

    n->SetActive(false);
    n->SetActive(true);
    // No step runs after the re-enabling, so the reset must happen in the enabling itself and not
    // in a later update.
    EXPECT_FLOAT_EQ(n->LocalScale().x, 2) << "enabling starts afresh";
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(GuideMotionTest, TheHintHandShowsTheDragAgainAndAgain) {
    Node* hand = engine.GetScene().CreateNode("Hand");
    const Engine::Vec3 from{-0.78f, -1.06f, 0}, to{-0.78f, -4.73f, 0};
    // The end point is passed before the start point. Both are of the same type, so swapping them
    // would compile and reverse the drag.
    Engine::Sequence loop = Game::GuideHand::PlayDrag(hand, to, from);
    EXPECT_EQ(hand->Position(), from);
    Seconds(0.5f);
    EXPECT_NEAR(hand->Position().y, from.y, 0.03f) << "it waits first";
    // The hand waits 0.5 s and then moves for 1.5 s, so 1.25 s in it is halfway, at y = -2.895.
    Seconds(0.75f);
    EXPECT_NEAR(hand->Position().y, (from.y + to.y) / 2, 0.05f) << "linear";
    // This reaches 3.4 s, with the hand still resting at the end. The jump back comes before 3.6
    // s.
    Seconds(0.75f + 1.4f);
    EXPECT_NEAR(hand->Position().y, to.y, 0.01f);
    Seconds(0.2f);
    EXPECT_NEAR(hand->Position().y, from.y, 0.01f) << "jumps back and goes again";
    loop.Kill();
    // The wait lasts only 0.5 s, so a loop still alive would have the hand well on its way down by
    // now.
    Seconds(1.5f);
    EXPECT_NEAR(hand->Position().y, from.y, 0.01f);
}

}  // namespace
}  // namespace Torvane::Test
