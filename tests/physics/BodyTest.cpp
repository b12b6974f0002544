/*
 * Runs small scenes through the physics world and compares node poses, velocities and contact
 * events with values worked out by hand. Each test builds its nodes, advances time with Steps,
 * where one step is 0.02 s, and then reads the result from the node, its Rigidbody2D or an
 * EventLog. Many expectations are therefore speed times steps times 0.02. Changes made to a node
 * or its parent are mostly given at least one step before the body is checked against them.
 */
#include "tests/physics/PhysicsFixture.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"

#include <box2d/b2_body.h>

using namespace PhysicsTesting;

TEST_F(PhysicsTest, BoxFallsAndRestsOnPlatform) {
    StaticBox("Ground", {0, -0.5f}, {10, 1});  // top at y = 0
    Node* box = Box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    // The log is added before the first step so that it catches the landing. The box drops 2.5
    // units, which takes about 0.71 s or 36 steps, and the rest of the 150 leave plenty of stay
    // events.
    EventLog* log = box->AddComponent<EventLog>();
    Steps(150);
    // Resting: centre half a unit above the top, within Box2D's contact skin.
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->Velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(log->collisionEnter, 1);
    EXPECT_GT(log->collisionStay, 10);
    EXPECT_EQ(log->collisionExit, 0);
    // The ground is below the box: the normal on the box points up, toward it.
    EXPECT_NEAR(log->lastEnter.normal.y, 1.0f, 1e-3f);
    // A fall of 2.5 units ends at about sqrt(2 * 9.8 * 2.5) = 7 units per second. The value is
    // relative to the box, so the still ground appears to move up and the sign is positive.
    EXPECT_GT(log->lastEnter.relativeVelocity.y, 5.0f) << "the ground comes at the box: speed before the solver";
    EXPECT_EQ(log->lastEnter.collider->GetNode()->Name(), "Ground");
    // The ground has a collider but no Rigidbody2D, so a contact handler must expect null here.
    EXPECT_EQ(log->lastEnter.rigidbody, nullptr);
    EXPECT_GE(log->lastEnter.contactCount, 1);
}

TEST_F(PhysicsTest, FallTimeFollowsGravityAndFixedStep) {
    Node* ball = S().CreateNode("Ball");
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    // 60 frames of 1/120 s are 25 fixed steps of 0.02 s whatever the frame rate: v = g t.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 120.0);
    EXPECT_EQ(world->StepCount(), 25u);
    // 25 steps of 0.02 s make 0.5 s, so the speed is -4.9.
    EXPECT_NEAR(rb->Velocity().y, -9.8f * 25 * 0.02f, 1e-3f);
    Physics2D::SetGravity({0, 0});
    Vec2 v = rb->Velocity();
    Steps(10);
    EXPECT_NEAR(rb->Velocity().y, v.y, 1e-4f) << "no gravity, no speed change";
    EXPECT_EQ(Physics2D::Gravity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, MovingNodeTeleportsBodyAndKeepsVelocity) {
    Node* k = Box("K", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    auto* rb = k->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    Steps(10);
    EXPECT_NEAR(k->Position().x, 0.2f, 1e-4f);
    // Setting the node's position moves the body without a sweep, and the next step carries on
    // from there: 5 + 1 * 0.02 = 5.02.
    k->SetPosition(Vec2{5, 5});
    Steps(1);
    EXPECT_NEAR(k->Position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(k->Position().y, 5.0f, 1e-4f);
    EXPECT_EQ(rb->Velocity(), Vec2(1, 0));
}

TEST_F(PhysicsTest, MovePositionSweepsAKinematicBodyAndForcesAct) {
    Physics2D::SetGravity({0, 0});
    Node* k = Box("Pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Node* d = Box("Pushed", {1.2f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* krb = k->GetComponent<Rigidbody2D>();
    // The pusher's right edge goes from 0.5 to 1.0 while the other box starts at 0.7, so the move
    // has to run into it. Covering 0.5 in one step takes a speed of 25, which must not remain
    // afterwards or the pusher would keep going.
    krb->MovePosition({0.5f, 0});
    Steps(1);
    EXPECT_NEAR(k->Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(krb->Velocity(), Vec2(0, 0)) << "the velocity MovePosition used is taken back";
    Steps(2);
    EXPECT_GT(d->GetComponent<Rigidbody2D>()->Velocity().x, 0.1f) << "the sweep pushed the box";
    auto* drb = d->GetComponent<Rigidbody2D>();
    drb->SetMass(2);
    // The box is already moving from the push, so only the change in speed is compared: 10 / 2 *
    // 0.02 = 0.1.
    Vec2 v = drb->Velocity();
    drb->AddForce({0, 10});  // over one step: dv = F / m * dt
    Steps(1);
    EXPECT_NEAR(drb->Velocity().y - v.y, 10.0f / 2 * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, BodyOnMovingPlatformRidesWhenParented) {
    // A kinematic platform moving right, a box resting on it with no friction, so only the
    // parenting carries it.
    Node* platform = Box("Platform", {0, 0}, {4, 0.5f}, RigidbodyType2D::Kinematic);
    platform->GetComponent<BoxCollider2D>()->SetSharedMaterial({0, 0});
    // The platform's top is at 0.25 and the box is half a unit from centre to base, so it starts
    // 0.01 above its resting height. The 30 steps let it settle before restY is taken.
    Node* box = Box("Box", {0, 0.76f}, {1, 1}, RigidbodyType2D::Dynamic);
    box->GetComponent<BoxCollider2D>()->SetSharedMaterial({0, 0});
    box->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
    Steps(30);
    float restY = box->Position().y;
    platform->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Steps(25);  // 0.5 s
    EXPECT_NEAR(box->Position().x, 0.0f, 0.01f) << "not parented: the frictionless box stays";
    box->SetParent(platform, true);
    // Both starts are read after the reparenting, so the two distances cover the same 50 steps.
    float startX = box->Position().x, platformX = platform->Position().x;
    Steps(50);  // 1 s
    EXPECT_NEAR(platform->Position().x - platformX, 1.0f, 1e-3f);
    EXPECT_NEAR(box->Position().x - startX, 1.0f, 0.02f) << "rides with its parent";
    EXPECT_NEAR(box->Position().y, restY, 0.02f);
    // Parented back to the root it keeps its world pose, and stops riding.
    box->SetParent(S().Root(), true);
    float x = box->Position().x;
    Steps(25);
    EXPECT_NEAR(box->Position().x, x, 0.02f);
}

TEST_F(PhysicsTest, SpinningBodyTurnsItsNode) {
    Physics2D::SetGravity({0, 0});
    Node* n = Box("Spinner", {1, 1}, {1, 1}, RigidbodyType2D::Dynamic);
    n->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
    // Drag would slow the spin and leave the turn short of 90 degrees after 50 steps, which is one
    // second.
    n->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
    Steps(50);
    EXPECT_NEAR(n->Rotation(), 90.0f, 0.05f);
    // Mirrored by a parent's negative scale, the turn still comes out the right way in the world.
    Node* mirror = S().CreateNode("Mirror");
    mirror->SetLocalScale({-1, 1, 1});
    Node* m = Box("Mirrored", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic, mirror);
    auto* rb = m->GetComponent<Rigidbody2D>();
    rb->SetAngularDrag(0);
    Steps(1);
    // Under the mirroring parent the body need not start at 0, so the turn is measured from this
    // reading.
    float start = rb->Rotation();
    rb->SetAngularVelocity(90);
    Steps(50);
    EXPECT_NEAR(rb->Rotation() - start, 90.0f, 0.05f);
    Steps(1);
    // The difference is wrapped because angles a full turn apart mean the same pose.
    EXPECT_NEAR(WrapDegrees(m->Rotation() - rb->Rotation()), 0.0f, 0.05f) << "node and body agree";
}

TEST_F(PhysicsTest, KinematicChildOfMovingNodeFollows) {
    Node* carrier = S().CreateNode("Carrier");
    Node* child = Box("Child", {1, 0}, {1, 1}, RigidbodyType2D::Kinematic, carrier);
    Steps(1);
    carrier->SetPosition(Vec2{0, 2});
    // Turned by 90 degrees, the child's local (1, 0) becomes (0, 1), and the carrier's (0, 2) puts
    // it at (0, 3). Node and body must both arrive there.
    carrier->SetLocalRotation(90);
    Steps(1);
    EXPECT_NEAR(child->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(child->GetComponent<Rigidbody2D>()->Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(child->GetComponent<Rigidbody2D>()->Rotation(), 90.0f, 1e-3f);
}

TEST_F(PhysicsTest, ScaleChangeRebuildsFixtures) {
    Node* n = StaticBox("Wall", {0, 0}, {1, 1});
    auto* c = n->GetComponent<BoxCollider2D>();
    EXPECT_NEAR(c->Bounds().size.x, 1.0f, 1e-5f);
    n->SetLocalScale({3, 2, 1});
    Steps(1);
    EXPECT_NEAR(c->Bounds().size.x, 3.0f, 1e-5f);
    EXPECT_NEAR(c->Bounds().size.y, 2.0f, 1e-5f);
    // The bounds are read with no step in between, so the offset has to take effect at once: 0.5 *
    // 3 = 1.5.
    c->SetOffset({0.5f, 0});
    EXPECT_NEAR(c->Bounds().center.x, 1.5f, 1e-5f) << "offset in the node's units, scaled";
}

TEST_F(PhysicsTest, ColliderOnChildBelongsToNearestBody) {
    Node* body = Box("Body", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    Node* part = S().CreateNode("Part", body);
    // The part hangs at x = 2, right above the ground box, while the body's own box is clear of
    // it. The first contact therefore comes through the child's collider.
    part->SetLocalPosition({2, 0, 0});
    auto* pc = part->AddComponent<BoxCollider2D>();
    auto* rb = body->GetComponent<Rigidbody2D>();
    EXPECT_EQ(pc->AttachedRigidbody(), rb);
    EXPECT_EQ(rb->AttachedColliderCount(), 2);
    EventLog* partLog = part->AddComponent<EventLog>();
    EventLog* bodyLog = body->AddComponent<EventLog>();
    StaticBox("Ground", {2, 0}, {1, 1});
    Steps(100);
    EXPECT_GE(partLog->collisionEnter, 1);
    EXPECT_GE(bodyLog->collisionEnter, 1) << "the body's node hears of its child's contacts";
    // Moved out from under the body, the collider gets a static body of its own.
    part->SetParent(S().Root(), true);
    // The new owner is checked after a step has passed since the move.
    Steps(1);
    EXPECT_EQ(pc->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(pc->HasShapes());
}

TEST_F(PhysicsTest, MassAndConstraints) {
    Node* a = Box("A", {0, 0}, {2, 2}, RigidbodyType2D::Dynamic);
    auto* rb = a->GetComponent<Rigidbody2D>();
    rb->SetMass(1000);
    Physics2D::SetGravity({0, 0});
    rb->AddImpulse({1000, 0});
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f) << "impulse / mass";
    // A mass of zero ends up as a tiny positive one on the Box2D body, so dividing by it stays
    // possible.
    rb->SetMass(0);
    EXPECT_NEAR(rb->Body()->GetMass(), 0.0001f, 1e-7f);
    rb->SetMass(1);
    // The velocity is set on both axes and the spin too, but only x may act: 1 * 10 * 0.02 = 0.2.
    rb->SetConstraints(kFreezePositionY | kFreezeRotation);
    rb->SetVelocity({1, 1});
    rb->SetAngularVelocity(90);
    Steps(10);
    EXPECT_NEAR(a->Position().x, 0.2f, 1e-3f);
    EXPECT_NEAR(a->Position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(a->Rotation(), 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, CapsuleStandsOnItsRoundEnd) {
    StaticBox("Ground", {0, -0.5f}, {10, 1});
    Node* n = S().CreateNode("Capsule");
    n->SetPosition(Vec2{0, 2});
    n->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* cap = n->AddComponent<CapsuleCollider2D>();
    cap->SetSize({0.5f, 2});
    // A height of 2 with the centre at 1 spans 0 to 2 above the node, so the node itself rests at
    // the ground's top, y = 0.
    cap->SetOffset({0, 1});  // origin at the bottom
    Steps(100);
    EXPECT_NEAR(n->Position().y, 0.0f, 0.03f);
    EXPECT_NEAR(cap->Bounds().size.y, 2.0f, 1e-4f);
    EXPECT_NEAR(cap->Bounds().size.x, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, FixedJointCarriesTheOtherBody) {
    Node* holder = Box("Holder", {0, 5}, {1, 1}, RigidbodyType2D::Kinematic);
    Node* held = Box("Held", {0, 4}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    auto* joint = holder->AddComponent<FixedJoint2D>();
    // The bodies start 1 apart with a gap of 0.25 between their edges, so the joint carries the
    // box, not contact. It keeps that offset while the holder moves 1 unit in 50 steps.
    joint->SetConnectedBody(held->GetComponent<Rigidbody2D>());
    holder->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Steps(50);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(held->Position().x, 1.0f, 0.02f);
    EXPECT_NEAR(held->Position().y, 4.0f, 0.02f) << "held against gravity";
    joint->SetEnabled(false);
    // Half a second of free fall is about 1.2 units, from 4 to roughly 2.8, well below the bound.
    Steps(25);
    EXPECT_LT(held->Position().y, 3.5f) << "released, it falls";
}
