// A held body stands still without changing type or losing its contacts, and a release gives
// it back its motion so that it goes on as if the hold had never been.
#include <vector>

#include "tests/physics/PhysicsFixture.h"

using namespace PhysicsTesting;

namespace {

struct Pose {
    Vec2 at;
    float degrees;
};

class HoldTest : public PhysicsTest {
protected:
    // A ball rolling along the ground, started by a push; each call lays a fresh one.
    Node* RollingBall() {
        ground = StaticBox("Ground", {0, -0.5f}, {60, 1});
        Node* ball = S().CreateNode("Ball");
        ball->SetPosition(Vec2{-10, 0.5f});
        rb = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        log = ball->AddComponent<EventLog>();
        Steps(10);  // settled on the ground, its contact warm
        rb->SetVelocity({3, 0});
        rb->SetAngularVelocity(-3 / 0.5f * kRad2Deg);
        return ball;
    }
    std::vector<Pose> Roll(Node* ball, int steps) {
        std::vector<Pose> out;
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            out.push_back({Pos(ball), ball->Rotation()});
        }
        return out;
    }
    Node* ground = nullptr;
    Rigidbody2D* rb = nullptr;
    EventLog* log = nullptr;
};

// The way a level pauses: gravity off, the body held, a while, gravity back, released. The
// ball then rolls on the very path it had, touching the ground all along.
TEST_F(HoldTest, ReleasedBodyGoesOnAsIfNeverHeld) {
    Node* ball = RollingBall();
    Roll(ball, 20);
    const std::vector<Pose> straight = Roll(ball, 60);
    ball->Destroy();
    ground->Destroy();
    Steps(1);

    ball = RollingBall();
    Roll(ball, 20);
    const Vec2 v = rb->Velocity();
    const Pose before{Pos(ball), ball->Rotation()};
    const int enters = log->collisionEnter;
    Physics2D::SetGravity({0, 0});
    rb->Hold();
    rb->Hold();  // twice is once
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Dynamic) << "held, not made static";
    EXPECT_EQ(rb->Velocity().x, 0) << "a held body does not move";
    EXPECT_EQ(rb->HeldVelocity().x, v.x);
    rb->AddForce({500, 0});
    rb->WakeUp();
    Steps(40);
    EXPECT_EQ(Pos(ball).x, before.at.x);
    EXPECT_EQ(ball->Rotation(), before.degrees);
    Physics2D::SetGravity({0, -9.8f});
    Steps(3);
    EXPECT_EQ(Pos(ball).y, before.at.y) << "gravity given back does not move it either";
    rb->Release();
    rb->Release();
    const std::vector<Pose> resumed = Roll(ball, 60);
    for (size_t i = 0; i < straight.size(); i += 10) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(resumed[i].at.x, straight[i].at.x, 1e-4f);
        EXPECT_NEAR(resumed[i].at.y, straight[i].at.y, 1e-4f);
        EXPECT_NEAR(resumed[i].degrees, straight[i].degrees, 0.01f);
    }
    EXPECT_EQ(log->collisionEnter, enters) << "the contact with the ground never ended";
    EXPECT_EQ(log->collisionExit, 0);
}

// Another body running into a held one does not shift it; a velocity given under the hold is
// the one the release gives back, and a held body can still be placed by moving its node.
TEST_F(HoldTest, HeldBodyIsNotPushedAndTakesAVelocityForItsRelease) {
    Physics2D::SetGravity({0, 0});
    Node* held = Box("Held", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* body = held->GetComponent<Rigidbody2D>();
    Node* runner = Box("Runner", {-3, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    runner->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    body->Hold();
    Steps(60);
    EXPECT_NEAR(Pos(held).x, 0, 1e-5f) << "a body that ran into it did not move it";
    EXPECT_EQ(body->Velocity().x, 0);
    EXPECT_LT(Pos(runner).x, -0.9f) << "and it stopped the runner";

    runner->Destroy();
    body->SetVelocity({0, 2});
    held->SetPosition(Vec2{4, 0});
    Steps(5);
    EXPECT_NEAR(Pos(held).x, 4, 1e-5f);
    EXPECT_NEAR(Pos(held).y, 0, 1e-5f);
    body->Release();
    EXPECT_NEAR(body->Velocity().y, 2, 1e-5f);
    Steps(50);
    EXPECT_NEAR(Pos(held).y, 2, 0.01f);
}

}  // namespace
