/*
 * Places boxes, boulders, cans, walls, ledges, crates and a cannon in a small cat level, moves
 * them by physics steps or by calling their listeners directly, and checks how they move, break,
 * come back and hold still. The fixture lays one floor that the falling and rolling cases share,
 * and settings go in through the placing callback. A pause runs from the level root's StopAllState
 * to its RecoverAllState; a change of body type asked for in between takes effect on the resume.
 * Loops over several cases clear the previous object and step once before placing the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/catalogue/boxes/BrickWall.h"
#include "game/obstacles/catalogue/boxes/CannonObs.h"
#include "game/obstacles/catalogue/boxes/RoundStone.h"
#include "game/obstacles/catalogue/boxes/SplitBricks.h"
#include "game/obstacles/catalogue/boxes/SplitWoonden.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/boxes/WoodenBox.h"
#include "game/obstacles/catalogue/danger/DieArea.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/ObsFixture.h"
#include "tests/play/PlayFakes.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::RigidbodyType2D;
using Engine::Vec2;

namespace {

class BoxesTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 0});
        // The floor is 1 high around y -3.5, so its top lies at -3 and a box placed at y -2.5
        // rests on it.
        floor = Make("Floor", {0, -3.5f});
        AddBox(floor, {30, 1});
        floor->AddComponent<TaggedObs>()->tag = Game::ObsConstant::Platform;
    }
    // The rotation is applied before setup runs, so a setup that turns the box itself has the last
    // word.
    Game::WoodenBox* Box(Vec2 at, float degrees = 0, const std::function<void(Node*)>& setup = {}) {
        Node* n = PlaceTemplate("WoodenBox", at, [&](Node* b) {
            b->SetRotation(degrees);
            if (setup) setup(b);
        });
        return n->GetComponent<Game::WoodenBox>();
    }
    Game::RoundStone* Stone(Vec2 at, const std::function<void(Game::RoundStone*)>& setup) {
        Node* n = PlaceTemplate("RoundStone", at, [&](Node* s) { setup(s->GetComponent<Game::RoundStone>()); });
        return n->GetComponent<Game::RoundStone>();
    }
    // Brings the rotation into -180 to 180 so that a nearly upright node reads near 0 whichever
    // way it has turned: 350 gives -10 and -350 gives 10.
    static float Tilt(Node* n) {
        float z = std::fmod(n->Rotation(), 360.0f);
        return z > 180 ? z - 360 : (z < -180 ? z + 360 : z);
    }
    Node* floor = nullptr;
};

// A box resting on the floor, tipped at creation: under the limit it stays tipped, past it it
// stands up again at once.
TEST_F(BoxesTest, BoxTippedTenDegreesOrMoreRightsItself) {
    struct Case {
        float degrees;
        bool rights;
    } cases[] = {{9, false}, {11, true}, {-11, true}, {40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Game::WoodenBox* box = Box({0, -2.5f});
        // The box settles upright first and is then tipped in place, so a single step is enough to
        // show whether it rights itself.
        FixedSteps(2);
        box->GetNode()->SetRotation(c.degrees);
        FixedSteps(1);
        if (c.rights)
            EXPECT_NEAR(Tilt(box->GetNode()), 0, 0.5f);
        else
            EXPECT_GT(std::fabs(Tilt(box->GetNode())), 5);
        // The step after Destroy clears the box away before the next case puts one at the same
        // spot.
        box->GetNode()->Destroy();
        Step();
    }
}

TEST_F(BoxesTest, FallingBoxBreaksOnlyFromHighEnoughAndShowsItsContent) {
    struct Case {
        float drop;
        bool breaks;
    } cases[] = {{0.05f, false}, {2.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // The content starts far from the box, so finding it at x 2 afterwards proves that the
        // breaking box moved it there.
        Node* content = Make("Content", {5, 5});
        Game::WoodenBox* box = Box({2, -2.5f + c.drop}, 0, [&](Node* b) {
            auto* w = b->GetComponent<Game::WoodenBox>();
            w->isFall = true;
            w->_target.Reset(content);
        });
        Step();
        EXPECT_FALSE(content->ActiveSelf()) << "the content hides until the box breaks";
        // A box that breaks is destroyed, which would leave the plain pointer dangling; the Ref
        // turns empty instead and tells whether the box survived.
        Engine::Ref<Game::WoodenBox> alive(box);
        StepSeconds(1.2);
        EXPECT_EQ(!alive, c.breaks);
        EXPECT_EQ(content->ActiveSelf(), c.breaks);
        if (c.breaks) {
            EXPECT_NEAR(content->Position().x, 2, 0.05f);
            EXPECT_LT(content->Position().y, -2.3f) << "where the box landed, not where it fell from";
        } else {
            box->GetNode()->Destroy();
        }
        content->Destroy();
        Step();
    }
}

TEST_F(BoxesTest, HeldBoxHangsAndGetsItsOwnTypeBackEvenAcrossAPause) {
    Game::WoodenBox* box = Box({0, 1});
    Step();
    Engine::Rigidbody2D* body = box->Body();
    box->Hold();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Static);
    const float heldAt = box->GetNode()->Position().y;
    StepSeconds(0.3);
    EXPECT_NEAR(box->GetNode()->Position().y, heldAt, 1e-4) << "a held box does not fall";
    box->Release();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);

    // Held, paused, let go under the pause: the resume gives back the type from before the hold.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // Kinematic differs from both the held type and the usual Dynamic, so getting it back shows
    // that Hold remembered the type it found.
    box->Hold();
    Root()->StopAllState();
    box->Release();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Static) << "paused: still frozen";
    Root()->RecoverAllState();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
}

TEST_F(BoxesTest, PauseFreezesAFallingBoxAndTheResumeKeepsItsSpeed) {
    Game::WoodenBox* box = Box({0, 3});
    StepSeconds(0.3);
    const float vy = box->Body()->Velocity().y;
    // The box must really be falling here, or a resume that restored zero speed would pass as
    // well.
    ASSERT_LT(vy, -1);
    // The second stop must not store the already frozen state over the first, or the resume would
    // give back the wrong speed.
    Root()->StopAllState();
    Root()->StopAllState();  // twice is once
    const float y = box->GetNode()->Position().y;
    StepSeconds(0.5);
    EXPECT_NEAR(box->GetNode()->Position().y, y, 1e-4);
    Root()->RecoverAllState();
    Root()->RecoverAllState();
    EXPECT_NEAR(box->Body()->Velocity().y, vy, 0.01f);
    EXPECT_EQ(box->Body()->BodyType(), RigidbodyType2D::Dynamic);
}

// A big stone lying loose (no boulder above it) holds itself still under the pause: a fall stops
// and goes on at its speed, and a finger letting go of it under the menu drops it only on resume.
TEST_F(BoxesTest, LooseStoneHoldsStillUnderThePauseAndTakesItsTypeOnResume) {
    auto* stone = PlaceTemplate("Stone", {0, 3})->GetComponent<Game::StoneCell>();
    ASSERT_TRUE(stone);
    StepSeconds(0.3);
    Engine::Rigidbody2D* body = stone->GetBody();
    const float vy = body->Velocity().y;
    ASSERT_LT(vy, -1);
    Root()->StopAllState();
    const float y = stone->GetNode()->Position().y;
    StepSeconds(0.5);
    EXPECT_NEAR(stone->GetNode()->Position().y, y, 1e-4);
    Root()->RecoverAllState();
    EXPECT_NEAR(body->Velocity().y, vy, 0.01f);

    // Carried (kinematic) into the pause and let go under it.
    stone->SetBodyType(RigidbodyType2D::Kinematic);
    // The speed of the earlier fall is cleared, so that the drop after the resume comes from the
    // body turning dynamic and not from leftover motion.
    body->SetVelocity({0, 0});
    Root()->StopAllState();
    // The type asked for under the pause is kept aside: the body still reports Kinematic and stays
    // held, and Dynamic takes over in RecoverAllState.
    stone->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic) << "paused: still held as it was";
    EXPECT_TRUE(body->IsHeld());
    const float heldAt = stone->GetNode()->Position().y;
    StepSeconds(0.3);
    EXPECT_NEAR(stone->GetNode()->Position().y, heldAt, 1e-4);
    Root()->RecoverAllState();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    StepSeconds(0.2);
    EXPECT_LT(stone->GetNode()->Position().y, heldAt - 0.05f) << "it falls once play resumes";
}

// The drive time is the share of top speed still missing, times the full time: at speed 2 of 4
// half is missing, so 2 s becomes 1 s. A top speed of 0 must give 0 rather than be divided by.
TEST_F(BoxesTest, DriveTimeScalesWithTheSpeedStillToGain) {
    Game::RoundStone stone;
    stone.maxSpeed = 4;
    stone.time = 2;
    EXPECT_FLOAT_EQ(stone.DriveSeconds(0), 2);
    EXPECT_FLOAT_EQ(stone.DriveSeconds(2), 1);
    EXPECT_FLOAT_EQ(stone.DriveSeconds(4), 0);
    stone.maxSpeed = 0;
    EXPECT_EQ(stone.DriveSeconds(0), 0) << "no top speed: no 0/0";
    EXPECT_EQ(stone.DriveSeconds(3), 0);
}

TEST_F(BoxesTest, ListedCatReleasesTheBoulderWhichReachesTopSpeedInTime) {
    auto* player = cat->GetComponent<Game::BasePlayer>();
    Game::RoundStone* stone = Stone({0, -2.4f}, [&](Game::RoundStone* s) {
        s->_speedType = Game::SpeedType::Right;
        s->maxSpeed = 4;
        s->time = 2;
        s->rbSize = {2, 2};
        s->players = {player};
    });
    Step();
    Engine::Rigidbody2D* body = stone->_rigidbody2D.Get();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Static) << "waits for its cat";
    auto* stranger = Make("Stranger", {0, -2})->AddComponent<FakeCat>();
    // The warning area's listener is called directly. A cat outside players must leave isRun
    // false; the listed one sets it and turns the static body dynamic.
    stone->OnWarnAreaBumpListener(stranger->GetNode(), true);
    EXPECT_FALSE(stone->isRun);
    stone->OnWarnAreaBumpListener(cat, true);
    ASSERT_TRUE(stone->isRun);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    // Halfway through the 2 s the speed must lie between 1 and 3.9, which rules out both a stalled
    // drive and a jump straight to top speed. At 2.1 s, just past the full time, it has to be
    // within 0.3 of 4.
    StepSeconds(1);
    EXPECT_GT(body->Velocity().x, 1);
    EXPECT_LT(body->Velocity().x, 3.9f);
    StepSeconds(1.1);
    EXPECT_NEAR(body->Velocity().x, 4, 0.3f);
}

TEST_F(BoxesTest, BoulderInADieAreaComesBackButALooseStoneIsGone) {
    for (Game::RigidType type : {Game::RigidType::Dynamic, Game::RigidType::Static}) {
        SCOPED_TRACE(static_cast<int>(type));
        Node* pit = Make("Pit", {3, -2.4f});
        AddBox(pit, {1, 1}, true);
        pit->AddComponent<Game::DieArea>();
        Game::RoundStone* stone = Stone({0, -2.4f}, [&](Game::RoundStone* s) {
            s->_rigidType = type;
            s->_speedType = Game::SpeedType::Right;
            s->maxSpeed = 4;
            s->time = 0.2f;
            s->isRun = true;
        });
        // The cell moves below the boulder's node, which stays where it was placed, so the cell's
        // local x tells how far it has rolled.
        Node* cell = stone->_stone->GetNode();
        // The loose kind does not drive itself, so it is pushed towards the pit by hand.
        if (type == Game::RigidType::Static) stone->_rigidbody2D->SetVelocity({4, 0});
        bool back = false;
        // The stone also lies near its start before it has rolled away, so a small x counts as a
        // return only after the first 60 steps. A loose stone ends the loop when its node goes
        // inactive.
        for (int i = 0; i < 240 && !back; ++i) {
            Step();
            back = !stone->GetNode()->ActiveSelf() || (cell->LocalPosition().x < 0.5f && i > 60);
        }
        if (type == Game::RigidType::Dynamic) {
            EXPECT_TRUE(stone->GetNode()->ActiveSelf());
            EXPECT_LT(cell->LocalPosition().x, 0.5f) << "back at its start";
            // This wait outlasts the 0.2 s needed to reach top speed, so a drive taken up again on
            // the return has had time to show.
            StepSeconds(0.3);
            EXPECT_GT(stone->_rigidbody2D->Velocity().x, 1) << "and rolling again";
        } else {
            EXPECT_FALSE(stone->GetNode()->ActiveSelf());
        }
        stone->GetNode()->Destroy();
        pit->Destroy();
        Step();
    }
}

TEST_F(BoxesTest, RollingBoulderKeepsItsSpeedAcrossAPause) {
    Game::RoundStone* stone = Stone({-4, -2.4f}, [&](Game::RoundStone* s) {
        s->_speedType = Game::SpeedType::Right;
        s->maxSpeed = 3;
        s->time = 0.1f;
        // With isRun set at creation the boulder rolls without waiting for a cat.
        s->isRun = true;
    });
    StepSeconds(0.5);
    Engine::Rigidbody2D* body = stone->_rigidbody2D.Get();
    const float vx = body->Velocity().x;
    ASSERT_GT(vx, 1);
    Root()->StopAllState();
    const float x = stone->_stone->GetNode()->Position().x;
    StepSeconds(0.5);
    EXPECT_NEAR(stone->_stone->GetNode()->Position().x, x, 1e-4);
    Root()->RecoverAllState();
    EXPECT_NEAR(body->Velocity().x, vx, 0.1f);
    // The speed read right after the resume may be just the restored one; a little later it also
    // shows that nothing has braked the boulder since.
    StepSeconds(0.1);
    EXPECT_GT(body->Velocity().x, vx - 0.2f) << "rolling on, not stalled";
}

// A loose boulder set rolling along the floor, paused mid-roll for half a second, rolls on as if
// the pause had never been: it keeps its contact with the floor throughout (a contact ended and
// begun again would slow it, and would touch whatever lies beside it anew) and ends where a
// boulder never paused does.
TEST_F(BoxesTest, LooseBoulderRollsOnAcrossAPauseAsIfNoneHadBeen) {
    float ends[2] = {};
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause);
        Game::RoundStone* stone = Stone({-4, -2.4f}, [](Game::RoundStone* s) { s->_rigidType = Game::RigidType::Static; });
        Step();
        Engine::Rigidbody2D* body = stone->_rigidbody2D.Get();
        ASSERT_TRUE(body);
        int bumps = 0;
        Game::StoneCell* cell = stone->_stone.Get();
        // Setting the counter replaces the cell's present listener. That one is copied first and
        // called from the counter, so the boulder's own reaction to bumps keeps working.
        auto forward = cell->callback;
        cell->SetOnStoneBumpListener([&bumps, forward](Engine::Component* other, bool isEnter) {
            ++bumps;
            if (forward) forward(other, isEnter);
        });
        StepSeconds(0.3);  // settled on the floor
        body->SetVelocity({1.5f, 0});
        StepSeconds(0.4);
        // The count is taken once the stone has settled and rolls, which leaves out the bumps of
        // landing; a later rise means a contact ended or began.
        const int rolling = bumps;
        if (pause) {
            Root()->StopAllState();
            const float x = cell->GetNode()->Position().x;
            EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic) << "held, not made static";
            StepSeconds(0.5);
            EXPECT_EQ(cell->GetNode()->Position().x, x);
            Root()->RecoverAllState();
        }
        StepSeconds(0.8);
        EXPECT_EQ(bumps, rolling) << "no contact ended or began again";
        // Both runs get 1.5 s of play, 0.3 + 0.4 + 0.8, so the half second of pause must add
        // nothing to the distance.
        ends[pause ? 1 : 0] = cell->GetNode()->Position().x;
        stone->GetNode()->Destroy();
        Step();
    }
    // Without this check, two stones that had both stayed at -4 would also agree with each other.
    EXPECT_GT(ends[0], -3.2f) << "it rolled";
    EXPECT_NEAR(ends[1], ends[0], 0.01f);
}

TEST_F(BoxesTest, CanIsEatenOnceAndReturnsOnlyForACatInItsNormalForm) {
    auto* player = cat->GetComponent<Game::BasePlayer>();
    Node* n = PlaceTemplate("Tin", {0, -2.5f}, [&](Node* t) {
        auto* tin = t->GetComponent<Game::Tin>();
        tin->recoverTime = 3;
        tin->players = {player};
    });
    auto* tin = n->GetComponent<Game::Tin>();
    Step();
    auto* other = Make("Other", {0, 0})->AddComponent<FakeCat>();
    EXPECT_TRUE(tin->CanConsume(player));
    EXPECT_FALSE(tin->CanConsume(other)) << "not on the list";
    int told = 0;
    tin->SetConsumeCallback([&] { ++told; });
    // The first call eats the can and reports it; the second returns false and must not run the
    // callback again, which is why told stays at 1.
    EXPECT_TRUE(tin->onConsume());
    EXPECT_FALSE(tin->onConsume()) << "eaten already";
    EXPECT_EQ(told, 1);

    player->SetPlayerMode(Game::PlayerMode::Other);
    // Waiting past the 3 s of recoverTime shows that time alone does not bring the can back while
    // its listed cat is in another mode.
    StepSeconds(3.5);
    EXPECT_TRUE(tin->isConsume) << "its cat is still changed";
    player->SetPlayerMode(Game::PlayerMode::Default);
    // No step runs between the cat's return to its normal form and this pause, so the can has no
    // chance to come back early.
    Root()->StopAllState();
    // Whatever was counted so far is dropped, so the can needs its full 3 s after the resume: 3.1
    // s of play suffice only if the paused 3.5 s left the count free to run again.
    tin->curRecoverTime = 0;
    StepSeconds(3.5);
    EXPECT_TRUE(tin->isConsume) << "a pause does not count";
    Root()->RecoverAllState();
    StepSeconds(3.1);
    EXPECT_FALSE(tin->isConsume);
    // The can counts as uneaten first; its picture gets another half second to reach full opacity.
    StepSeconds(0.5);
    EXPECT_NEAR(tin->_renderer->Alpha(), 1, 0.01f);

    tin->SetTinType(Game::TinType::Empty);
    EXPECT_FALSE(tin->CanConsume(player)) << "an empty can is never eaten";
    EXPECT_EQ(tin->_renderer->Sprite(), tin->_sprites[4]);
    n->SetRotation(30);
    Step();
    EXPECT_NEAR(n->Rotation(), 0, 1e-4) << "a can never tilts";
}

TEST_F(BoxesTest, BrickWallSizesItselfBreaksAndHides) {
    Node* n = PlaceTemplate("BrickWall", {2, -1.8f}, [](Node* w) { w->GetComponent<Game::BrickWall>()->size = {1.2f, 3}; });
    auto* wall = n->GetComponent<Game::BrickWall>();
    Step();
    EXPECT_EQ(wall->_renderer->Size(), Vec2(1.2f, 3));
    EXPECT_EQ(wall->_renderer->GetNode()->GetComponent<Engine::BoxCollider2D>()->Size(), Vec2(1.2f, 3));
    // The node's own collider is 0.3 wider than the wall, 1.5 against 1.2, while the solid part on
    // the renderer's node matches the drawing exactly.
    EXPECT_EQ(n->GetComponent<Engine::BoxCollider2D>()->Size(), Vec2(1.5f, 3)) << "the asking area is wider";
    wall->ShowBroken();
    Step();
    EXPECT_TRUE(wall->_skeleton->GetNode()->ActiveSelf());
    EXPECT_EQ(wall->_skeleton->CurrentClip(), "posui");
    // Breaking leaves the wall's node active so that the clip can be seen; it is OnHide that
    // switches the node off.
    wall->OnHide();
    EXPECT_FALSE(n->ActiveSelf());
}

TEST_F(BoxesTest, SplitLedgeDropsWhatRestsOnIt) {
    Node* load = Make("Load", {0, 0.5f});
    // The load begins as a trigger without a body. The ledge must give it one and make it solid,
    // or it could neither rest on the ledge nor fall with it.
    AddBox(load, {0.6f, 0.6f}, true);
    Node* n = PlaceTemplate("SplitBricks", {0, 0},
                            [&](Node* s) { s->GetComponent<Game::SplitBricks>()->_targets = {Engine::Ref<Node>(load)}; });
    auto* ledge = n->GetComponent<Game::SplitBricks>();
    Step();
    auto* body = load->GetComponent<Engine::Rigidbody2D>();
    ASSERT_TRUE(body) << "given a body at creation";
    EXPECT_FALSE(load->GetComponent<Engine::BoxCollider2D>()->IsTrigger());
    EXPECT_EQ(ledge->_touchEvent->_swipeCount, 10);
    StepSeconds(0.5);
    EXPECT_GT(load->Position().y, 0.2f) << "held by the intact ledge";
    // The callback stands for the finished swipe: it swaps the intact top for the split bottom,
    // and the load, no longer held up, drops from above 0.2 to below -0.5.
    ledge->OnSwipeCallback();
    EXPECT_FALSE(ledge->_topSplitBricksCell->GetNode()->ActiveSelf());
    EXPECT_TRUE(ledge->_bottomSplitBricksCell->GetNode()->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_LT(load->Position().y, -0.5f);
}

TEST_F(BoxesTest, CrateSplitUnderThePauseFallsApartOnResume) {
    Node* n = PlaceTemplate("SplitWoonden", {0, 0});
    auto* crate = n->GetComponent<Game::SplitWoonden>();
    Step();
    Root()->StopAllState();
    // A split under the pause works in two parts: the crate's collider becomes a trigger at once,
    // while its halves turn dynamic only in RecoverAllState. Turning them earlier would let them
    // fall behind the menu.
    crate->OnSplit();
    EXPECT_TRUE(n->GetComponent<Engine::BoxCollider2D>()->IsTrigger()) << "it no longer blocks";
    StepSeconds(0.3);
    EXPECT_NEAR(crate->_leftRig->GetNode()->Position().y, 0, 1e-4) << "nothing falls while paused";
    Root()->RecoverAllState();
    EXPECT_EQ(crate->_leftRig->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(crate->_RightRig->BodyType(), RigidbodyType2D::Dynamic);
    StepSeconds(0.4);
    EXPECT_LT(crate->_leftRig->GetNode()->Position().y, -0.3f);
}

TEST_F(BoxesTest, CannonShotPlaysItsClip) {
    Node* n = PlaceTemplate("CannonObs", {0, -3});
    auto* cannon = n->GetComponent<Game::CannonObs>();
    Step();
    cannon->ShowFireworks();
    Step();
    EXPECT_EQ(cannon->_skeletonAnimation->CurrentClip(), "pen");
    // The shot must not loop, or one call would go on firing.
    EXPECT_FALSE(cannon->_skeletonAnimation->CurrentLoop());
}

}  // namespace
