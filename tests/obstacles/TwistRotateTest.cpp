/*
 * Plays a twist on the mirror's hub and checks where the hub ends up. Place builds the mirror with
 * its start angle already set, then Twist sends a rotate event and Lift a pointer-up, both through
 * the event interface of the hub's Entity2D. The rotate event turns and clamps the hub, while the
 * snap to a notch comes with the pointer-up, so the raw angle has to be read before Lift.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/PointerEventData.h"
#include "game/obstacles/Entity2D.h"
#include "game/obstacles/TwistRotate.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;

namespace {

// The turnable mirror of the real content: the hub ("Turn") turns within -45..45 and settles on
// 15-degree notches.
class TwistRotateTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-6, 0});
    }
    Game::TwistRotate* Place(float angle) {
        Node* n = PlaceTemplate("AdjustMirrorTwist", {0, 2},
                                [&](Node* m) { m->Find("Turn")->GetComponent<Game::TwistRotate>()->_angle = angle; });
        return n->Find("Turn")->GetComponent<Game::TwistRotate>();
    }
    static void Twist(Game::TwistRotate* t, float degrees) {
        // The turn travels in z and is relative to the current angle: a hub at -30 given 24 reads
        // -6.
        t->GetNode()->GetComponent<Game::Entity2D>()->GetIEntity2DEvent()->OnRotate({0, 0, degrees});
    }
    static void Lift(Game::TwistRotate* t) {
        Engine::PointerEventData up;
        t->GetNode()->GetComponent<Game::Entity2D>()->GetIEntity2DEvent()->OnPointerUp(up, 0);
    }
};

TEST_F(TwistRotateTest, TwistTurnsWithinTheLimitsAndSettlesOnTheNearestNotch) {
    // -30 + 8 is -22, which lies 7 from -15 and 8 from -30, so it settles on -15. 30 + 100 is 130,
    // cut to the limit of 45, itself a notch.
    struct Case {
        float start, twist, turned, settled;
    } cases[] = {
        {-30, 24, -6, 0},                                             // short of upright: settles upright
        {-30, 37, 7, 0},                                              // just past it: back to upright
        {-30, 8, -22, -15},                                           // half-way between notches rounds to the nearer
        {-30, -40, -45, -45}, {30, 100, 45, 45}, {-30, 0, -30, -30},  // a tap turns nothing
    };
    for (const Case& c : cases) {
        Game::TwistRotate* t = Place(c.start);
        ASSERT_FLOAT_EQ(t->Angle(), c.start);
        Twist(t, c.twist);
        EXPECT_FLOAT_EQ(t->Angle(), c.turned) << c.start << " twisted " << c.twist;
        Lift(t);
        EXPECT_FLOAT_EQ(t->Angle(), c.settled) << c.start << " twisted " << c.twist;
    }
}

TEST_F(TwistRotateTest, TheBeamTurnsWithTheHub) {
    Game::TwistRotate* t = Place(-30);
    Node* beam = t->GetNode()->Find("Head/Beam");
    auto dir = [&] { return beam->TransformVector({1, 0}); };
    EXPECT_NEAR(dir().x, 0.5f, 1e-3) << "60 degrees from -30 on the hub";
    Twist(t, 30);
    Lift(t);
    EXPECT_NEAR(dir().x, 0, 1e-3);
    EXPECT_NEAR(dir().y, 1, 1e-3) << "upright: straight up";
}

TEST_F(TwistRotateTest, AStartAngleThatIsNotANumberLeavesTheMirrorStill) {
    // Sums with NaN stay NaN, so the start has to be replaced by 0; the later twist is then
    // ignored too.
    Game::TwistRotate* t = Place(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(t->Angle(), 0);
    Twist(t, 30);
    EXPECT_FLOAT_EQ(t->Angle(), 0);
}

}  // namespace
