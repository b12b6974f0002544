/*
 * Drives a cat through a small running level by setting the input and stepping time, then reads
 * back its clip, form, colliders and what the UI fakes were told. Obstacles are built in code next
 * to or on top of the cat, and FakeBiter and FakeWater stand in for the ones whose behaviour must
 * be set exactly. Much of what the cat does ends in a callback after a clip or delay, so the
 * length of each StepSeconds is part of what is tested. A test that shows several levels gets a
 * new cat with each one.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SortingLayers.h"
#include "game/obstacles/SkeletonUtil.h"
#include "game/obstacles/catalogue/danger/DieArea.h"
#include "game/obstacles/catalogue/danger/Spikes.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/FakeShine.h"
#include "tests/player/CatFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Game::CatType;

namespace {

// A guard dog, a piranha and a brick wall as the cat sees them; attacks end after 0.2 s.
class FakeBiter : public Game::ObsBase, public Game::ICatGuard, public Game::ICatPiranha, public Game::ICatBrickWall {
public:
    // Tag and biting can be set per test, so one class plays all three roles. The cat tells them
    // apart by the tag, as every interface is present in each instance.
    std::string tag = Game::ObsConstant::Guard;
    bool biting = true;
    int attacks = 0, stops = 0, deaths = 0, broken = 0, hidden = 0;
    std::string GetObsTag() const override { return tag; }
    bool IsBiting() const override { return biting; }
    // The attack is counted at once but reported as over only 0.2 s later, so a test can tell an
    // attack that began from one that ended.
    void DoAttack(Engine::Node*, HomeUI::OnCallback onEnd) override {
        ++attacks;
        WaitCallback(0.2f, onEnd);
    }
    void StopRun() override { ++stops; }
    void GoDie() override { ++deaths; }
    void ShowBroken() override { ++broken; }
    void OnHide() override { ++hidden; }
};

// A pool whose surface is at a given world height.
class FakeWater : public Game::ObsBase, public Game::ICatWater {
public:
    float surface = 0;
    std::string GetObsTag() const override { return Game::ObsConstant::WaterPoor; }
    float GetPoorMaxY() const override { return surface; }
};

class CatTest : public CatFixture {
protected:
    // Looks at the node's own active flag, which is how the cat's looks are switched.
    bool Shown(const std::string& name) const { return Skeleton(name)->ActiveSelf(); }
    Vec2 ColliderSize() const { return cat->GetNode()->GetComponent<Engine::BoxCollider2D>()->Size(); }
};

TEST_F(CatTest, DefaultFormShowsTheSkeletonOfItsColour) {
    struct Case {
        int color;  // CatColor: Red 0, Green 1, Blue 2
        const char* shown;
    };
    for (const Case& c : {Case{0, "Red"}, Case{1, "Green"}, Case{2, "Blue"}}) {
        ShowCatLevel(R"("_catColor": )" + std::to_string(c.color));
        // Goes through all the looks and not just the colours, so a form or the change effect left
        // on shows up too. For colour 1 only "Green" may be active.
        for (const char* n : {"Red", "Blue", "Green", "Drill", "Muscle", "Float", "Tall", "Change"})
            EXPECT_EQ(Shown(n), std::string(n) == c.shown) << n << " for colour " << c.color;
        EXPECT_EQ(cat->GetCurSkeleton()->GetNode(), Skeleton(c.shown));
    }
    // The cat is still the blue one from the last round, so this is a change of colour on a live
    // cat, not a setting read at load.
    cat->SetCatColor(Game::CatColor::Red);
    EXPECT_TRUE(Shown("Red"));
    EXPECT_FALSE(Shown("Blue"));
}

TEST_F(CatTest, ColliderIsShareOfTheDrawnSizeStandingOnTheOrigin) {
    ShowCatLevel();
    // 2 x 2.4 drawn at the default form's 0.5.
    EXPECT_NEAR(ColliderSize().x, 1.0f * 0.92f * 0.6f, 1e-4);
    // 1.2 * 0.92 = 1.104 units high; other tests here use this as the height of the cat's head.
    EXPECT_NEAR(ColliderSize().y, 1.2f * 0.92f, 1e-4);
    // The cat carries more than one box, and all of them must stand on the origin, or its feet
    // would sink or float after a change of size.
    for (auto* box : cat->GetNode()->GetComponents<Engine::BoxCollider2D>())
        EXPECT_NEAR(box->Offset().y, box->Size().y / 2, 1e-5) << "the bottom is at the origin";
    EXPECT_NEAR(Skeleton("Red")->LocalScale().x, 0.5f, 1e-6);

    // The new scale must reach the collider within the call: 2.4 * 0.3 * 0.92 = 0.662, and twice
    // that, 1.325, after the zoom.
    cat->SetCatType(Game::TinType::Float);  // 0.3 of the skeleton
    EXPECT_NEAR(ColliderSize().y, 2.4f * 0.3f * 0.92f, 1e-4);
    cat->ZoomScaleChange(2);
    EXPECT_NEAR(ColliderSize().y, 2.4f * 0.3f * 2 * 0.92f, 1e-4) << "a pinch resizes";
}

TEST_F(CatTest, MarkersSitAboveTheHead) {
    ShowCatLevel();
    Node* flag = Root()->GetPlayerFlag();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Parent(), cat->GetNode());
    // The marker sits at the full drawn height, 2.4 * 0.5 = 1.2, and not at the collider's top of
    // 1.104.
    EXPECT_NEAR(flag->LocalPosition().y, 1.2f, 1e-4) << "the test marker draws nothing";
    Node* pass = Level("Cat/Pass");
    EXPECT_FALSE(pass->ActiveSelf());
    cat->FixPassFlag(true);
    EXPECT_TRUE(pass->ActiveSelf());
    EXPECT_NEAR(pass->LocalPosition().y, 1.0f, 1e-4) << "0.2 below the current-player marker";
}

TEST_F(CatTest, FacingAndMovementClips) {
    ShowCatLevel(R"("_direction": 1)");
    Node* content = Level("Cat/Content");
    // Facing is the sign of the content node's x scale: negative is left, positive is right.
    EXPECT_LT(content->LocalScale().x, 0) << "starts facing left";
    EXPECT_EQ(cat->CurrentClip(), "idle");
    input->X = 1;
    StepSeconds(0.1);
    EXPECT_GT(content->LocalScale().x, 0);
    EXPECT_EQ(cat->CurrentClip(), "walk");
    input->IsJump = true;
    // Checked on every frame, since X is still held and a single frame of "walk" during the
    // take-off would be seen as a flicker.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        ASSERT_EQ(cat->CurrentClip(), "tiao") << "running on into the air, frame " << frame;
    }
    input->X = 0;
    StepSeconds(1.5);
    EXPECT_EQ(cat->CurrentClip(), "idle") << "landed and standing";
}

TEST_F(CatTest, PushingABoxPlaysThePushAndLeavingItWalks) {
    ShowCatLevel();
    // Half of 1.2 is 0.6, so the box reaches from x = 3.4 to 4.6 with its bottom at y = 0. Being
    // static, it never gives way and the cat stays pressed against it.
    Node* box = Make("Box", {4.0f, 0.6f});
    AddBox(box, {1.2f, 1.2f});
    box->AddComponent<TaggedObs>()->tag = Game::ObsConstant::WoodenBox;
    AddBody(box, Engine::RigidbodyType2D::Static);
    input->X = 1;
    StepSeconds(0.5);
    EXPECT_EQ(cat->CurrentClip(), "tui");
    input->X = -1;
    StepSeconds(0.3);
    EXPECT_EQ(cat->CurrentClip(), "walk") << "the way back is free";
    // Coming back checks that the push can start again after the contact was broken, not only the
    // first time.
    input->X = 1;
    StepSeconds(0.5);
    ASSERT_EQ(cat->CurrentClip(), "tui");
    input->X = 0;
    StepSeconds(0.1);
    EXPECT_EQ(cat->CurrentClip(), "idle");
}

TEST_F(CatTest, CanChangesTheFormOnceAndTheResetButtonShows) {
    ShowCatLevel();
    auto* tin = Meet<TestTin>();
    EXPECT_EQ(tin->eaten, 1);
    EXPECT_TRUE(cat->IsChangeCatType()) << "the change effect plays";
    EXPECT_EQ(cat->GetCatType(), CatType::Default) << "the form changes 0.1 s later";
    // Just past the 0.1 s delay, so the form has changed while the effect may still be playing.
    StepSeconds(0.12);
    EXPECT_EQ(cat->GetCatType(), CatType::Drill);
    EXPECT_EQ(cat->GetPlayerMode(), Game::PlayerMode::Other);
    EXPECT_TRUE(Shown("Drill"));
    EXPECT_FALSE(Shown("Red"));
    EXPECT_TRUE(controlUi.resetShown);
    StepSeconds(0.5);
    EXPECT_FALSE(cat->IsChangeCatType()) << "the effect hides when it ends";

    auto* same = Meet<TestTin>();
    EXPECT_EQ(same->eaten, 0) << "a can of the form the cat has is left alone";
    auto* empty = Meet<TestTin>();
    empty->kind = Game::TinType::Empty;
    // The reset works within the call: form and skeleton are checked with no step in between,
    // unlike a can's delayed change.
    ASSERT_TRUE(cat->ResetState());
    EXPECT_EQ(cat->GetCatType(), CatType::Default);
    EXPECT_TRUE(Shown("Red"));
    auto* emptyAgain = Meet<TestTin>();
    emptyAgain->kind = Game::TinType::Empty;
    FixedSteps(1);
    EXPECT_EQ(cat->GetCatType(), CatType::Default);
}

TEST_F(CatTest, ResetIsRefusedWhileAttackingOrDying) {
    ShowCatLevel();
    cat->SetCatType(Game::TinType::Muscle);
    int attacks = 0;
    // The callback runs when the attack clip ends, which is also when a reset is allowed again.
    cat->DoAttack(nullptr, [&] { ++attacks; });
    EXPECT_FALSE(cat->ResetState()) << "attacking";
    EXPECT_EQ(cat->GetCatType(), CatType::Muscle);
    StepSeconds(kClip + 0.05);
    EXPECT_EQ(attacks, 1);
    EXPECT_TRUE(cat->ResetState());

    cat->SetCatType(Game::TinType::Height);
    // An empty callback is accepted here; this test only needs the dying state.
    cat->OnDie(nullptr, false, {});
    EXPECT_FALSE(cat->ResetState()) << "dying";
    // Past the end of the clip, so the refusal has to come from the cat being dead and not from a
    // clip still playing.
    StepSeconds(kClip + 0.05);
    EXPECT_FALSE(cat->ResetState()) << "the death clip stays";
    EXPECT_EQ(cat->GetCatType(), CatType::Height);
}

TEST_F(CatTest, DeathsReportTheirCause) {
    struct Case {
        const char* cause;
        std::function<void()> kill;
    };
    // The actions run after ShowCatLevel, so they read the position of the cat in the level just
    // built. Each cause must equal the string the game-over UI receives.
    const Case cases[] = {
        {"DieArea", [this] { Meet<Game::DieArea>(); }},
        {"spikes",
         [this] {
             Node* s = Make("Spike", {3.6f, 0.3f});
             AddBody(s, Engine::RigidbodyType2D::Static);
             AddBox(s, {0.4f, 0.6f});
             s->AddComponent<Game::Spikes>();
             input->X = 1;
         }},
        {"WaterPoor",
         [this] {
             Node* n = Make("Pool", cat->GetNode()->Position().xy());
             // The pool stays inactive until its surface is set, so the cat can't touch it while
             // the surface is still 0. At 1.5 above the feet it is over the 1.104 high collider.
             n->SetActive(false);
             AddBox(n, {3, 4}, true);
             n->AddComponent<FakeWater>()->surface = cat->GetNode()->Position().y + 1.5f;
             n->SetActive(true);
         }},
        {"Shine",
         [this] {
             // The light is gone when the lambda returns, so the death has to run its course
             // without it.
             FakeShine shine(Game::ShineType::Kill);
             cat->OnShineChange(&shine, nullptr, true);
         }},
        {"wooden_box",
         [this] {
             // The bottom of the box starts at 2.5 - 0.4 = 2.1, which leaves it room to pick up
             // speed before it reaches the cat.
             Node* b = Make("Box", {3, 2.5f});
             AddBox(b, {0.8f, 0.8f});
             AddBody(b, Engine::RigidbodyType2D::Dynamic)->SetMass(1);
             b->AddComponent<TaggedObs>()->tag = Game::ObsConstant::WoodenBox;
         }},
        // Off the floor's end and far below the play field: a fall, not a drop for ever.
        {"Fall",
         [this] {
             // Starts half a unit above the limit, so the cat has to fall through it by itself.
             cat->GetNode()->SetPosition(Vec2{30, -Game::Cat::kFallDepth + 0.5f});
         }},
    };
    for (const Case& c : cases) {
        ShowCatLevel();
        // Compared with the count before the kill, so each case must add exactly one game over
        // whatever the earlier ones left.
        const int before = mainUi.gameOvers;
        c.kill();
        // Two waits, because the cat must be seen dying first; the game over is expected only by
        // the end of the second.
        StepSeconds(1);
        EXPECT_TRUE(cat->IsDie()) << c.cause;
        EXPECT_EQ(cat->CurrentClip(), "die") << c.cause;
        StepSeconds(1);
        EXPECT_EQ(mainUi.gameOvers, before + 1) << c.cause;
        EXPECT_FALSE(mainUi.lastSuccess);
        EXPECT_EQ(mainUi.lastObs, c.cause);
    }
}

TEST_F(CatTest, FallingBoxKillsOnlyAGroundedCat) {
    struct Case {
        const char* what;
        Vec2 catAt;
        float boxY;  // box bottom above the cat's head
        bool dies;
    };
    const Case cases[] = {
        {"falling on a grounded cat", {3, 0}, 1.5f, true},
        {"falling on a cat in the air", {3, 4}, 1.5f, false},
        {"laid on the cat's head", {3, 0}, 0.005f, false},
    };
    for (const Case& c : cases) {
        ShowCatLevel("", c.catAt);
        // Without gravity the cat hangs at y = 4, so the box meets it in the air instead of
        // following it down.
        if (c.catAt.y > 0) cat->GetBody()->SetGravityScale(0);
        const Vec2 at = cat->GetNode()->Position().xy();
        // The centre is the feet plus 1.104 for the head, plus the gap, plus 0.4 for half the box.
        // For a cat at y = 0 and a gap of 1.5 that is 3.004; with a gap of 0.005 the box has
        // almost no speed on contact.
        Node* b = Make("Box", {at.x, at.y + 1.2f * 0.92f + c.boxY + 0.4f});
        AddBox(b, {0.8f, 0.8f});
        AddBody(b, Engine::RigidbodyType2D::Dynamic)->SetMass(1);
        b->AddComponent<TaggedObs>()->tag = Game::ObsConstant::WoodenBox;
        StepSeconds(1.5);
        EXPECT_EQ(cat->IsDie(), c.dies) << c.what;
    }
}

TEST_F(CatTest, HarmlessWaterAndLight) {
    ShowCatLevel();
    Node* n = Make("Pool", cat->GetNode()->Position().xy());
    n->SetActive(false);
    AddBox(n, {3, 4}, true);
    auto* water = n->AddComponent<FakeWater>();
    water->surface = cat->GetNode()->Position().y + 1.0f;  // below the top of the cat's 1.1 collider
    n->SetActive(true);
    // Neither call may kill: the first is a harmless kind of light, the second a killing one with
    // the last argument false, where the "Shine" death passes true.
    FakeShine light(Game::ShineType::Default);
    cat->OnShineChange(&light, nullptr, true);
    light.type = Game::ShineType::Kill;
    cat->OnShineChange(&light, nullptr, false);
    StepSeconds(0.5);
    EXPECT_FALSE(cat->IsDie());
    auto* tin = Meet<TestTin>();
    ASSERT_EQ(tin->eaten, 1) << "a cat resting for half a second still notices what appears around it";
    // The surface is now 6 above the feet, far over the head. The can eaten just before started
    // the change effect, which holds the drowning off until it ends.
    water->surface += 5;
    FixedSteps(2);
    EXPECT_FALSE(cat->IsDie()) << "no drowning while the change effect shows";
    StepSeconds(0.6);
    EXPECT_TRUE(cat->IsDie()) << "the water is over its head now";
}

TEST_F(CatTest, DogsAndPiranhasBiteUnlessTheCatIsStrong) {
    struct Case {
        const char* what;
        int form;  // CatType
        const char* tag;
        bool biting;
        bool dies;
    };
    const Case cases[] = {
        {"a biting dog", 0, "Guard", true, true},
        {"a calm dog", 0, "Guard", false, false},
        {"a biting dog meets the strong cat", 2, "Guard", true, false},
        {"a piranha meets the strong cat", 2, "Piranha", true, true},
        {"a dead piranha meets the cat", 0, "Piranha", false, false},
    };
    // Each row gets its own level, with the form given as a setting so that the cat starts in it
    // and no change effect plays.
    for (const Case& c : cases) {
        ShowCatLevel(R"("_catType": )" + std::to_string(c.form));
        // Placed 0.3 to the right, so that turning towards the killer can be told from the sign of
        // the content's scale.
        Node* n = Make("Met", cat->GetNode()->Position().xy() + Vec2{0.3f, 0.5f});
        // Inactive until tag and biting are set; otherwise the first contact could be judged by
        // the defaults, a biting dog.
        n->SetActive(false);
        AddBox(n, {0.5f, 0.5f}, true);
        auto* biter = n->AddComponent<FakeBiter>();
        biter->tag = c.tag;
        biter->biting = c.biting;
        n->SetActive(true);
        StepSeconds(2);
        EXPECT_EQ(cat->IsDie(), c.dies) << c.what;
        if (!c.dies) {
            EXPECT_EQ(Root()->_gameState, 0) << c.what << ": the level runs on";
        }
        if (c.dies) {
            EXPECT_EQ(biter->attacks, 1) << c.what;
            EXPECT_EQ(mainUi.lastObs, c.tag) << c.what;
            EXPECT_GT(Level("Cat/Content")->LocalScale().x, 0) << "facing its killer on the right";
        }
        // Only the strong cat against the dog gets here. The dog is stopped first and dies once,
        // while being strong is no help against the piranha.
        if (c.form == 2 && !c.dies) {
            EXPECT_EQ(biter->stops, 1);
            EXPECT_EQ(biter->deaths, 1) << "the strong cat's attack ends the dog";
        }
    }
}

TEST_F(CatTest, DrillingCatBreaksABrickWallWhenThePlayerAgrees) {
    ShowCatLevel(R"("_catType": 1)");
    Node* n = Make("Wall", cat->GetNode()->Position().xy() + Vec2{0.3f, 0.5f});
    n->SetActive(false);
    AddBox(n, {0.5f, 0.5f}, true);
    auto* wall = n->AddComponent<FakeBiter>();
    // Set while the node is inactive, so the cat meets a brick wall and not the default guard.
    wall->tag = Game::ObsConstant::BrickWall;
    n->SetActive(true);
    FixedSteps(1);
    EXPECT_TRUE(controlUi.mutualShown);
    EXPECT_EQ(wall->broken, 0) << "nothing until the interact button";
    // Stands for the player pressing the interact button. The wall breaks and the attack clip
    // starts within this call, while the wall is hidden only when that clip ends.
    gc->OnMutualCallback();
    EXPECT_EQ(wall->broken, 1);
    EXPECT_EQ(cat->CurrentClip(), "gongji");
    StepSeconds(kClip + 0.05);
    EXPECT_EQ(wall->hidden, 1);
}

TEST_F(CatTest, ASecondDeathChangesNothing) {
    ShowCatLevel();
    int first = 0, second = 0;
    cat->OnDie(nullptr, false, [&] { ++first; });
    // Half way through the clip, so the second call arrives while the first death is still
    // running. Its callback is dropped, not queued.
    StepSeconds(kClip / 2);
    cat->OnDie(nullptr, false, [&] { ++second; });
    Meet<Game::DieArea>();
    StepSeconds(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The first death was started directly with a callback of its own, so a game over could only
    // have come from the DieArea.
    EXPECT_EQ(mainUi.gameOvers, 0) << "the DieArea met while dying reports nothing";
}

TEST_F(CatTest, ADeathJustAfterACanIsReportedOnceOnTheNewForm) {
    // Counted before the level exists, so the comparison at the end covers what this cat
    // registered and nothing left by earlier tests.
    const size_t owners = Util::SkeletonUtil::PendingOwners();
    ShowCatLevel();
    Meet<TestTin>();
    Meet<Game::DieArea>();  // within the 0.1 s before the new form is on
    // Long enough for the form change to land in the middle of the death and for the death to
    // finish on the new skeleton. The report must be neither lost in the swap nor sent twice.
    StepSeconds(3);
    EXPECT_EQ(cat->GetCatType(), CatType::Drill);
    EXPECT_EQ(cat->CurrentClip(), "die") << "the death goes on in the new form";
    EXPECT_EQ(mainUi.gameOvers, 1);
    EXPECT_EQ(mainUi.lastObs, Game::ObsConstant::DieArea);
    // Every clip callback the cat registered, under its own key or its skeletons', goes with it.
    cat->GetNode()->Destroy();
    FixedSteps(1);
    EXPECT_EQ(Util::SkeletonUtil::PendingOwners(), owners);
}

TEST_F(CatTest, DrawingLayerIsTheSortingLayerNamedAfterThePhysicsLayer) {
    Engine::SortingLayers::Define("Water", 3);
    ShowCatLevel();
    // Looks up the current skeleton on each call, because a change of form swaps it and a stored
    // renderer would be the old one.
    auto layer = [this] { return cat->_curSke.Get()->GetNode()->GetComponent<Engine::SkeletonRenderer>()->SortingLayer(); };
    EXPECT_EQ(layer(), Engine::SortingLayers::kDefault) << "the Player layer is no sorting layer of its own";
    cat->SetLayerMask(Engine::Physics2D::NameToLayer("Water"));
    EXPECT_EQ(layer(), 3);
    cat->SetCatType(Game::TinType::Float);
    EXPECT_EQ(layer(), 3) << "kept by the look a new form builds";
    // The layer table is shared by the whole process. The checks above are EXPECTs, so this line
    // is reached even when one of them fails.
    Engine::SortingLayers::Reset();
}

TEST_F(CatTest, TouchingAKeyOpensItsDoorAndHidesIt) {
    ShowCatLevel();
    // Stands away from the cat, so it can only open through the key's reference to it.
    auto* door = Make("Door", {8, 0})->AddComponent<Game::KeyDoor>();
    Node* keyNode = Make("Key", cat->GetNode()->Position().xy() + Vec2{0, 0.5f});
    keyNode->SetActive(false);
    AddBox(keyNode, {0.4f, 0.4f}, true);
    auto* key = keyNode->AddComponent<Game::KeyObs>();
    key->_keyDoor.Reset(door);
    key->_canTakeKey = false;
    keyNode->SetActive(true);
    FixedSteps(2);
    EXPECT_TRUE(keyNode->ActiveSelf()) << "a key that may not be taken stays";
    EXPECT_FALSE(door->_doorState);
    // Switching the key off and on makes the cat meet it anew, now with the changed flag.
    keyNode->SetActive(false);
    key->_canTakeKey = true;
    keyNode->SetActive(true);
    FixedSteps(2);
    EXPECT_FALSE(keyNode->ActiveSelf());
    EXPECT_TRUE(door->_doorState);
}

TEST_F(CatTest, ScriptedWalkAndClipsSuspendControl) {
    ShowCatLevel();
    int walked = 0, played = 0;
    const float x0 = cat->GetNode()->Position().x;
    cat->MovePosition(x0 - 1, 0.5f, [&] { ++walked; });
    EXPECT_LT(Level("Cat/Content")->LocalScale().x, 0) << "faces the way it walks";
    input->X = 1;
    StepSeconds(0.25);
    // One unit in 0.5 s is 2 units a second, so half the time gives half a unit. The tolerance of
    // 0.05 equals 0.025 s of walking.
    EXPECT_NEAR(cat->GetNode()->Position().x, x0 - 0.5f, 0.05f) << "linear, whatever the input";
    StepSeconds(0.3);
    EXPECT_EQ(walked, 1);
    EXPECT_FALSE(cat->_isAnimation);
    input->X = 0;
    cat->PlayAnimation("jiqi", false, [&] { ++played; });
    EXPECT_TRUE(cat->_isAnimation);
    StepSeconds(kClip + 0.05);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(cat->CurrentClip(), "idle");
    cat->PlayAnimation("no such clip", false, [&] { ++played; });
    // Checked without a step: the callback must still come, or a script waiting for the clip would
    // never go on.
    EXPECT_EQ(played, 2) << "a clip the skeleton lacks ends at once";
}

}  // namespace
