#include "tests/physics/PhysicsFixture.h"

namespace PhysicsTesting {

// A kinematic platform moved by its node (as a tween does) carries a box resting on it by
// friction only when it reaches its new pose by velocity.
TEST_F(PhysicsTest, NodeMovedKinematicCarriesItsRidersOnlyByVelocity) {
    for (bool byVelocity : {false, true}) {
        SCOPED_TRACE(byVelocity);
        Node* platform = Box("Platform", {0, 0}, {6, 0.5f}, RigidbodyType2D::Kinematic);
        platform->GetComponent<Rigidbody2D>()->SetMoveByVelocity(byVelocity);
        Node* box = Box("Box", {0, 0.76f}, {1, 1}, RigidbodyType2D::Dynamic);
        box->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
        Steps(30);
        const float x0 = box->Position().x;
        for (int i = 0; i < 50; ++i) {  // 1 unit/s for 1 s, moved by the node
            platform->SetPosition(Vec2{platform->Position().x + 0.02f, 0});
            Steps(1);
        }
        EXPECT_NEAR(platform->Position().x, 1, 1e-3f);
        if (byVelocity)
            EXPECT_GT(box->Position().x - x0, 0.8f) << "friction takes it along (after a short start)";
        else
            EXPECT_LT(box->Position().x - x0, 0.5f) << "a teleported platform slides out under it";
        EXPECT_NEAR(platform->GetComponent<Rigidbody2D>()->Velocity().x, 0, 1e-4) << "its own velocity is kept";
        platform->Destroy();
        box->Destroy();
        Steps(1);
    }
}

TEST_F(PhysicsTest, TurnedByItsNodeAKinematicBodySpinsAndWritesBackNoExtraTurn) {
    Node* pivot = Box("Pivot", {0, 0}, {4, 0.3f}, RigidbodyType2D::Kinematic);
    pivot->GetComponent<Rigidbody2D>()->SetMoveByVelocity(true);
    for (int i = 1; i <= 30; ++i) {
        pivot->SetRotation(i * 1.0f);
        Steps(1);
        ASSERT_NEAR(pivot->Rotation(), i * 1.0f, 1e-3f);
    }
    // Across the 0/360 seam it turns the short way.
    pivot->SetRotation(359);
    Steps(1);
    pivot->SetRotation(1);
    Steps(1);
    EXPECT_NEAR(std::fmod(pivot->Rotation() + 360, 360.0f), 1, 1e-3f);
}

// A rider parented to a platform driven by velocity, with friction, moves as fast as it does.
TEST_F(PhysicsTest, ParentedRiderWithFrictionIsCarriedOnce) {
    Node* platform = Box("Platform", {0, 0}, {6, 0.5f}, RigidbodyType2D::Kinematic);
    Node* box = Box("Box", {0, 0.76f}, {1, 1}, RigidbodyType2D::Dynamic, platform);
    box->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
    Steps(30);
    platform->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    const float x0 = box->Position().x;
    Steps(50);
    EXPECT_NEAR(platform->Position().x, 1, 1e-3f);
    EXPECT_NEAR(box->Position().x - x0, 1, 0.05f);
}

TEST_F(PhysicsTest, CentreOfMassCanBeSetAndReset) {
    Node* n = Box("Box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* body = n->GetComponent<Rigidbody2D>();
    body->SetMass(2);
    EXPECT_NEAR(body->CenterOfMass().y, 0, 1e-5f);
    body->SetCenterOfMass({0, -0.3f});
    EXPECT_NEAR(body->CenterOfMass().y, -0.3f, 1e-5f);
    EXPECT_NEAR(body->WorldCenterOfMass().y, -0.3f, 1e-5f);
    EXPECT_NEAR(body->Mass(), 2, 1e-5f) << "the mass stays";
    body->SetMass(3);
    EXPECT_NEAR(body->CenterOfMass().y, -0.3f, 1e-5f) << "kept through a new mass";
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->CenterOfMass().y, 0, 1e-5f);
}

}  // namespace PhysicsTesting
