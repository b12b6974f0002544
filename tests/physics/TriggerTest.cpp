/*
 * Sends a moving ball through a static sensor box and checks which trigger and collision callbacks
 * reach the two sides. SetUp builds the pair, with an EventLog on each node that counts callbacks.
 * The tests then advance physics by a number of fixed steps, change a collider, body or node part
 * way, and compare the counts. Step counts stand for positions: the ball covers 0.1 units a step
 * from x = -2, so a new speed, start or size means recomputing them.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace PhysicsTesting;

namespace {
class TriggerTest : public PhysicsTest {
protected:
    // A sensor box at the origin and a ball flying through it at 5 units/s, no gravity.
    void SetUp() override {
        Physics2D::SetGravity({0, 0});
        sensor = StaticBox("Sensor", {0, 0}, {1, 1});
        sensor->GetComponent<BoxCollider2D>()->SetTrigger(true);
        sensorLog = sensor->AddComponent<EventLog>();
        ball = S().CreateNode("Ball");
        ball->SetPosition(Vec2{-2, 0});
        auto* rb = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        rb->SetVelocity({5, 0});
        ballLog = ball->AddComponent<EventLog>();
    }
    Node* sensor = nullptr;
    Node* ball = nullptr;
    EventLog* sensorLog = nullptr;
    EventLog* ballLog = nullptr;
};
}  // namespace

TEST_F(TriggerTest, EnterStayExitCountsForABodyPassingThrough) {
    Steps(80);  // 1.6 s: from x = -2 to x = 6
    for (EventLog* log : {sensorLog, ballLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerExit, 1);
        // Overlapping while the centre is within 0.75 of the sensor's: 1.5 units at 0.1 a step.
        EXPECT_NEAR(log->triggerStay, 15, 1);
        EXPECT_EQ(log->collisionEnter, 0) << "a trigger pushes nothing";
    }
    EXPECT_EQ(sensorLog->others.front()->GetNode(), ball);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, 5.0f, 1e-5f);
}

TEST_F(TriggerTest, DisablingOrDestroyingTheSensorSendsExits) {
    struct Case {
        const char* what;
        int how;  // 0 disable the collider, 1 deactivate the node, 2 destroy the collider, 3 destroy the node
    };
    for (Case c :
         {Case{"disable collider", 0}, Case{"deactivate node", 1}, Case{"destroy collider", 2}, Case{"destroy node", 3}}) {
        SCOPED_TRACE(c.what);
        // Each pass rebuilds the scene inside one test, so the old pair is destroyed and one step
        // run before SetUp overwrites the two pointers. The case that destroys the sensor node has
        // to stay last, because a later pass would call Destroy on it again.
        TearDown();
        ball->Destroy();
        sensor->Destroy();
        Steps(1);
        SetUp();
        Steps(25);  // the ball is inside
        ASSERT_EQ(ballLog->triggerEnter, 1);
        auto* collider = sensor->GetComponent<BoxCollider2D>();
        switch (c.how) {
            case 0: collider->SetEnabled(false); break;
            case 1: sensor->SetActive(false); break;
            case 2: collider->Destroy(); break;
            default: sensor->Destroy(); break;
        }
        Steps(1);
        EXPECT_EQ(ballLog->triggerExit, 1);
        int stays = ballLog->triggerStay;
        // The ball goes from x = 0.6 to 1.1 here, past the 0.75 where the overlap would have ended
        // anyway, so a second exit would show up.
        Steps(5);
        EXPECT_EQ(ballLog->triggerStay, stays) << "no stays after the exit";
        EXPECT_EQ(ballLog->triggerExit, 1);
    }
}

TEST_F(TriggerTest, DisablingTheVisitorSendsTheSensorItsExitAtOnce) {
    Steps(25);
    ASSERT_EQ(sensorLog->triggerEnter, 1);
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(sensorLog->triggerExit, 1) << "sent at the disable, before the next step";
    // The ball is still inside at x = 0.5, and at 0.7 after two more steps, so enabling it again
    // counts as a new enter.
    ball->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(sensorLog->triggerEnter, 2);
    // Without its body the ball is a static collider, which a static sensor does not sense.
    ball->GetComponent<Rigidbody2D>()->Destroy();
    Steps(1);
    EXPECT_EQ(sensorLog->triggerExit, 2);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->HasShapes());
}

TEST_F(TriggerTest, TurningATriggerSolidEndsTheOverlapAndCollides) {
    Steps(5);
    sensor->GetComponent<BoxCollider2D>()->SetTrigger(false);
    // After 5 steps the ball is at -1.5, still outside. Another 20 would take it to 0.5, but the
    // solid box stops its centre near -(0.5 + 0.25) = -0.75.
    Steps(20);
    EXPECT_EQ(sensorLog->triggerEnter, 0);
    EXPECT_EQ(sensorLog->collisionEnter, 1);
    EXPECT_LT(ball->Position().x, -0.7f) << "stopped by the now solid box";
}

namespace {
struct Thrower : Component {
    int calls = 0;
    void OnTriggerEnter2D(Collider2D&) override {
        // Counted before the throw, so the test can tell that the hook ran.
        ++calls;
        throw std::runtime_error("hook failed");
    }
};
}  // namespace

TEST_F(TriggerTest, ThrowingHookIsReportedAndOthersStillHear) {
    auto* thrower = sensor->AddComponent<Thrower>();
    std::vector<std::string> reports;
    auto id = Log::AddReceiver([&](const LogMessage& m) {
        if (m.kind == LogKind::Exception) reports.push_back(m.text);
    });
    Steps(25);
    // The receiver holds a reference to reports, so it is removed before that vector goes out of
    // scope.
    Log::RemoveReceiver(id);
    EXPECT_EQ(thrower->calls, 1);
    EXPECT_EQ(sensorLog->triggerEnter, 1);
    EXPECT_EQ(ballLog->triggerEnter, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("hook failed"), std::string::npos);
}
