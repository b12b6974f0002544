/*
 * Checks the helpers that obstacles share: side probes for neighbours, changes of parent for
 * carried objects, surface materials and rotation about a point. Most tests place boxes by hand at
 * positions where the gaps between them are known, let the physics step where a probe or contact
 * depends on it, and then call the helper directly. The expected results follow from those
 * positions, so moving or resizing a box usually changes what a test proves.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/PhysicsMaterialUtil.h"
#include "game/obstacles/PointUtil.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::RigidbodyType2D;
using Util::ObsUtil;

namespace {

// Adds a shown level to the fixture, with the cat parked at (-8, 3), clear of the boxes that the
// tests place.
class ObsUtilTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 3});
    }
    // A box without a body of its own, carrying a TaggedObs so that helpers that look at the tag
    // have one to read.
    Node* Solid(const std::string& name, Engine::Vec2 pos, Engine::Vec2 size, const std::string& tag = "Default") {
        Node* n = Make(name, pos);
        AddBox(n, size);
        n->AddComponent<TaggedObs>()->tag = tag;
        return n;
    }
};

TEST_F(ObsUtilTest, SideProbesFindNeighboursByTheirRays) {
    Node* me = Solid("Me", {0, 0}, {1, 1});
    // Covers x 0.55 to 0.75 and y -0.55 to -0.35. It is 0.05 from the right face of Me, but a ray
    // at the centre height y = 0 passes above it.
    Node* corner = Solid("Corner", {0.65f, -0.45f}, {0.2f, 0.2f});
    // Covers x 0.1 to 0.5 and rests on the top face at y = 0.5. It lies beside the centre line x =
    // 0, so the call without a third argument has to look off centre too.
    Node* above = Solid("Above", {0.3f, 0.6f}, {0.4f, 0.2f});
    Node* below = Solid("Below", {0, -0.7f}, {2, 0.2f});
    // Its near face is at x = -0.7, a gap of 0.2 from Me: within a reach of 0.5 and beyond a reach
    // of 0.05.
    Node* left = Solid("Left", {-0.8f, 0}, {0.2f, 2});
    FixedSteps(1);
    EXPECT_FALSE(ObsUtil::IsColliderRight(me, corner, true)) << "the centre ray misses a body at the lower corner";
    EXPECT_TRUE(ObsUtil::IsColliderRight(me, corner, false));
    EXPECT_TRUE(ObsUtil::IsColliderTop(me, above));
    EXPECT_FALSE(ObsUtil::IsColliderTop(me, below));
    EXPECT_TRUE(ObsUtil::IsColliderBottom(me, below));
    EXPECT_TRUE(ObsUtil::IsColliderLeft(me, left, true));
    EXPECT_FALSE(ObsUtil::IsColliderLeft(me, corner, false));
    EXPECT_EQ(ObsUtil::GetLeftCollider(me, 0.5f, true), left->GetComponent<Engine::Collider2D>());
    // Kept in a variable so that a failure can name the node that was hit.
    Engine::Collider2D* hit = ObsUtil::GetRightCollider(me, 0.5f, true);
    EXPECT_EQ(hit, nullptr) << "nothing at the centre height: " << (hit ? hit->GetNode()->Name() : "");
    EXPECT_EQ(ObsUtil::GetRightCollider(me, 0.5f, false), corner->GetComponent<Engine::Collider2D>());
    EXPECT_EQ(ObsUtil::GetLeftCollider(me, 0.05f, false), nullptr) << "out of reach";
    Node* bare = Make("Bare", {5, 5});
    EXPECT_FALSE(ObsUtil::IsColliderTop(bare, above)) << "a node without a collider finds nothing";
}

TEST_F(ObsUtilTest, BoxRidesAMovingPlatformAndStepsOffOntoTheGround) {
    Node* mover = Solid("Mover", {0, -1}, {4, 0.5f}, "move_platform");
    Node* ground = Solid("Ground", {6, -1}, {4, 0.5f}, "Platform");
    // The bottom of the box is at -0.5 - 0.25 = -0.75, exactly the top of the mover at -1 + 0.25.
    // The ground covers x 4 to 8, so the box at x = 0 is not above it.
    Node* box = Make("Box", {0, -0.5f});
    auto* col = AddBox(box, {0.5f, 0.5f});
    FixedSteps(1);
    // The contact is reported by hand, so the helper itself has to tell from the positions whether
    // the box rests on the other object.
    ObsUtil::ObsBaseColliderEnter(box, col, ground->GetComponent<TaggedObs>());
    EXPECT_EQ(box->Parent(), Root()->GetNode()) << "not on that ground";
    ObsUtil::ObsBaseColliderEnter(box, col, mover->GetComponent<TaggedObs>());
    EXPECT_EQ(box->Parent(), mover) << "resting on it: rides along";
    EXPECT_NEAR(box->Position().y, -0.5f, 1e-5) << "world position kept";
    // Nothing moves the box here except its parent: one unit to the right for the mover takes the
    // box from x = 0 to x = 1.
    mover->SetPosition(Engine::Vec2{1, -1});
    EXPECT_NEAR(box->Position().x, 1, 1e-5);

    box->SetPosition(Engine::Vec2{6, -0.5f});
    FixedSteps(1);
    ObsUtil::ObsBaseColliderEnter(box, col, ground->GetComponent<TaggedObs>());
    // Fixed ground does not become the parent; landing on it only ends the ride on the mover.
    EXPECT_EQ(box->Parent(), Root()->GetNode()) << "back under the level root";
    ObsUtil::ObsBaseColliderEnter(box, col, Solid("Spikes", {6, -1.5f}, {1, 1}, "spikes")->GetComponent<TaggedObs>());
    EXPECT_EQ(box->Parent(), Root()->GetNode()) << "other tags change nothing";
}

TEST_F(ObsUtilTest, BindTransformCarriesNodesAndMakesBoxesKinematic) {
    Node* carrier = Make("Carrier", {2, 2});
    Node* crate = Solid("Crate", {1, 1}, {0.5f, 0.5f}, "wooden_box");
    AddBody(crate, RigidbodyType2D::Dynamic);
    Node* rock = Solid("Rock", {3, 1}, {0.5f, 0.5f}, "RoundStone");
    AddBody(rock, RigidbodyType2D::Dynamic);
    // The null entry must be skipped without cutting the list short, since rock comes after it and
    // is still expected to be carried.
    ObsUtil::BindTransform(carrier, {crate, nullptr, rock});
    EXPECT_EQ(crate->Parent(), carrier);
    EXPECT_EQ(rock->Parent(), carrier);
    // The world position stays at 1 although the carrier is at x = 2, so the local position has to
    // become -1.
    EXPECT_NEAR(crate->Position().x, 1, 1e-5);
    // Both bodies start out Dynamic, so the difference comes from the tag: "wooden_box" is
    // switched, "RoundStone" is not.
    EXPECT_EQ(crate->GetComponent<Engine::Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rock->GetComponent<Engine::Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);

    Node* off = Make("Off", {0, 0});
    off->SetActive(false);
    ObsUtil::SwitchParent(off, carrier);
    EXPECT_EQ(off->Parent(), Root()->GetNode()) << "an inactive node is left where it is";
}

TEST_F(ObsUtilTest, MaterialGoesOnTheNodesOwnBodyAndColliders) {
    Node* n = Solid("Slab", {0, 0}, {1, 1});
    AddBody(n, RigidbodyType2D::Dynamic);
    Node* child = n->CreateChild("Child");
    // The child has no body of its own, so its collider belongs to the body of the parent.
    auto* childCol = AddBox(child, {1, 1});
    Util::PhysicsMaterialUtil::SetPhysicsValue(n, 0.9f, 0.2f);
    EXPECT_FLOAT_EQ(n->GetComponent<Engine::Collider2D>()->Friction(), 0.9f);
    EXPECT_FLOAT_EQ(n->GetComponent<Engine::Rigidbody2D>()->SharedMaterial().bounciness, 0.2f);
    EXPECT_FLOAT_EQ(childCol->Friction(), 0.9f) << "the body's material covers every collider attached to it";
}

// Needs no level, hence a plain test. In the first case the offset from the centre is (1, 0); a
// quarter turn makes it (0, 1), and adding the centre (1, 1) gives (1, 2). In the last case the
// offset is zero, so the angle has no effect.
TEST(PointUtilTest, RotatesCounterClockwiseAboutTheCentre) {
    struct Case {
        Engine::Vec2 src, center;
        float angle;
        Engine::Vec2 expected;
    } cases[] = {
        {{2, 1}, {1, 1}, 90, {1, 2}},
        {{2, 1}, {1, 1}, -90, {1, 0}},
        {{2, 1}, {1, 1}, 180, {0, 1}},
        {{3, 3}, {3, 3}, 37, {3, 3}},
    };
    for (const Case& c : cases) {
        Engine::Vec2 r = Util::PointUtil::GetRotatePos(c.src, c.center, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5);
    }
}

}  // namespace
