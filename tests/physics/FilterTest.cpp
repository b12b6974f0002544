#include "tests/physics/PhysicsFixture.h"

using namespace PhysicsTesting;

namespace {
class FilterTest : public PhysicsTest {
protected:
    // Two boxes falling onto one ground; returns whether each came to rest on it.
    Node* ground = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    void SetUp() override {
        ground = StaticBox("Ground", {0, -0.5f}, {20, 1});
        a = Box("A", {-2, 1}, {1, 1}, RigidbodyType2D::Dynamic);
        b = Box("B", {2, 1}, {1, 1}, RigidbodyType2D::Dynamic);
    }
    static bool Fell(Node* n) { return n->Position().y < -2; }
};
}  // namespace

TEST_F(FilterTest, IgnoredPairsPassThroughEachOther) {
    auto* ca = a->GetComponent<BoxCollider2D>();
    auto* cg = ground->GetComponent<BoxCollider2D>();
    EventLog* log = a->AddComponent<EventLog>();
    Physics2D::IgnoreCollision(*ca, *cg);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*cg, *ca));
    Steps(60);
    EXPECT_TRUE(Fell(a));
    EXPECT_FALSE(Fell(b));
    EXPECT_EQ(log->collisionEnter, 0);
    // Ignoring a pair already in contact ends the contact.
    auto* cb = b->GetComponent<BoxCollider2D>();
    EventLog* logB = b->AddComponent<EventLog>();
    Physics2D::IgnoreCollision(*cb, *cg);
    Steps(60);
    EXPECT_TRUE(Fell(b));
    EXPECT_EQ(logB->collisionExit, 1);
}

TEST_F(FilterTest, LayerMatrixDecidesWhichLayersCollide) {
    int player = Physics2D::NameToLayer("Player");
    int trig = Physics2D::NameToLayer("Trigger");
    a->SetLayer(player);
    b->SetLayer(trig);
    Physics2D::IgnoreLayerCollision(player, 0);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, player));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, trig));
    Steps(60);
    EXPECT_TRUE(Fell(a));
    EXPECT_FALSE(Fell(b));
    // A layer change takes effect at the next step: b moves to the ignored layer and falls.
    b->SetLayer(player);
    Steps(60);
    EXPECT_TRUE(Fell(b));
    Physics2D::IgnoreLayerCollision(player, 0, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, 0));
}

TEST_F(FilterTest, UnsimulatedBodyTakesNoPart) {
    auto* rb = a->GetComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    Steps(30);
    EXPECT_NEAR(a->Position().y, 1.0f, 1e-6f);
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 1}), nullptr);
    rb->SetSimulated(true);
    Steps(60);
    EXPECT_NEAR(a->Position().y, 0.5f, 0.03f);
}

TEST_F(FilterTest, OneWayPlatformLetsBodiesUpFromBelowAndHoldsThemFromAbove) {
    Node* shelf = StaticBox("Shelf", {2, 3}, {3, 0.2f});  // top at y = 3.1
    auto* sc = shelf->GetComponent<BoxCollider2D>();
    sc->SetOneWay(true);
    EventLog* log = b->AddComponent<EventLog>();
    Steps(40);  // b rests on the ground below the shelf
    ASSERT_EQ(log->collisionEnter, 1);
    b->GetComponent<Rigidbody2D>()->SetVelocity({0, 10});  // up through the shelf: peak about 5.6
    int groundEnters = log->collisionEnter;
    Steps(25);
    EXPECT_GT(b->Position().y, 3.7f) << "passed up through";
    EXPECT_EQ(log->collisionEnter, groundEnters) << "no contact with the shelf it passes";
    Steps(100);
    EXPECT_NEAR(b->Position().y, 3.1f + 0.5f, 0.03f) << "came down onto it and stays";
    EXPECT_EQ(log->collisionEnter, groundEnters + 1);
    EXPECT_EQ(log->lastEnter.collider, sc);
}
