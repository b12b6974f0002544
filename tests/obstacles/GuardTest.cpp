/*
 * Checks the guard dog from its template: patrol, bite, sleep, death, pause and the states it
 * reports to triggers. A GuardControl steers a separate Guard by writing the horizontal axis of a
 * keyboard input, so most tests read that axis next to the dog's state and position. Cats near it,
 * light and the speaker are mostly simulated by calling the callbacks directly, while patrol,
 * stones and spikes go through real physics steps. The tests usually step once after placing the
 * dog before they call into it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/obstacles/catalogue/guards/GuardControl.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"
#include "tests/obstacles/FakeShine.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Game::GuardState;

namespace {

// A character answering the cat's tag, for the warning area.
class TagCat : public Game::BasePlayer {
public:
    std::string GetObsTag() const override { return Game::ObsConstant::Cat; }
};

class GuardTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 3});
        // Centred at -3.5 and one unit high, so its top is at y = -3, the height at which the
        // tests place the dog's feet.
        Node* floor = Make("Floor", {0, -3.5f});
        AddBox(floor, {40, 1});
        floor->AddComponent<TaggedObs>()->tag = Game::ObsConstant::Platform;
    }
    // The shipped dog template at `at` (its feet on the floor), patrolling -2..2 around it.
    Game::GuardControl* Dog(Vec2 at, const std::function<void(Game::GuardControl*)>& setup = {}, Node* parent = nullptr) {
        // The common patrol values are set first and `setup` runs last, so a test can override any
        // of them.
        Node* n = PlaceTemplate("GuardDog", at, [&](Node* d) {
            auto* c = d->GetComponent<Game::GuardControl>();
            c->startPos = {-2, 0};
            c->endPos = {2, 0};
            c->minSpeed = 2;
            c->maxSpeed = 4;
            c->delayTime = 1;
            if (setup) setup(c);
        });
        // The node is placed in world coordinates and keeps them under its new parent; the patrol
        // test relies on that when it passes the parent's x as the dog's own.
        if (parent) n->SetParent(parent, true);
        return n->GetComponent<Game::GuardControl>();
    }
    // The dog's horizontal input: 1 walks right, -1 walks left, 0 stands still.
    static float Steer(Game::GuardControl* c) { return c->_keyboardInput->X; }
    static Node* DogNode(Game::GuardControl* c) { return c->_guard->GetNode(); }
};

// Walks to the right end, halts there for its delay, walks back, and never leaves its range;
// wherever its controller stands and whichever way the dog was placed facing.
TEST_F(GuardTest, PatrolsBetweenItsEndsAndHaltsAtEach) {
    struct Case {
        const char* name;
        Vec2 parentAt;
        bool facingRight;
    } cases[] = {{"at the origin", {0, 0}, false}, {"offset parent, facing right", {3, 0.5f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Make("Parent", c.parentAt);
        Game::GuardControl* ctl = Dog(
            {c.parentAt.x, -3 + 0},
            [&](Game::GuardControl* g) {
                // Flips the dog before it starts, to show that the patrol does not depend on the
                // initial sign of its x scale.
                if (c.facingRight) {
                    Node* d = g->_guard->GetNode();
                    d->SetLocalScale({-1, 1, 1});
                }
            },
            parent);
        Node* dog = DogNode(ctl);
        const float centre = c.parentAt.x;
        // The extremes start outside any reachable x, so the first sample replaces both. `halted`
        // adds up seconds, 1/120 for each step without steering.
        float maxX = -100, minX = 100, halted = 0;
        bool turned = false;
        // Eight seconds hold more than one round: at speed 2 it takes about 1 s to the right end,
        // 1 s of halt, 2 s back across four units and another 1 s of halt. More than 1.5 s halted
        // therefore needs a stop at both ends.
        for (int i = 0; i < 120 * 8; ++i) {
            Step();
            const float x = dog->Position().x;
            maxX = std::max(maxX, x);
            minX = std::min(minX, x);
            if (Steer(ctl) == 0) halted += 1.0f / 120;
            if (Steer(ctl) < 0) turned = true;
        }
        EXPECT_TRUE(turned);
        // The range is 2 to either side of the centre. The dog may turn a little early, but may
        // overshoot by no more than 0.2.
        EXPECT_GT(maxX, centre + 1.2f) << "reached its right end";
        EXPECT_LT(maxX, centre + 2.2f) << "and stayed in range";
        EXPECT_LT(minX, centre - 1.2f);
        EXPECT_GT(minX, centre - 2.2f);
        EXPECT_GT(halted, 1.5f) << "about a second at each end";
        // Takes the dog along, as it sits below this node, and leaves the floor free for the next
        // case.
        parent->Destroy();
        Step();
    }
}

TEST_F(GuardTest, ScaleSettingSizesTheDogAndZeroKeepsTheTemplates) {
    Game::GuardControl* kept = Dog({-4, -3}, [](Game::GuardControl* g) { g->_guardScale = 0; });
    Game::GuardControl* sized = Dog({4, -3}, [](Game::GuardControl* g) {
        g->_guardScale = 0.7f;
        // Starts out flipped, so the setting has to size both axes from a negative x scale too.
        // The checks below drop the sign of x, which belongs to the facing.
        g->_guard->GetNode()->SetLocalScale({-1, 1, 1});
    });
    Step();
    EXPECT_FLOAT_EQ(std::fabs(DogNode(kept)->LocalScale().x), 1);
    EXPECT_FLOAT_EQ(DogNode(kept)->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(DogNode(sized)->LocalScale().y, 0.7f);
    EXPECT_FLOAT_EQ(std::fabs(DogNode(sized)->LocalScale().x), 0.7f);
}

TEST_F(GuardTest, DogRunsFastWhileAnyCatIsNearIt) {
    Game::GuardControl* ctl = Dog({0, -3});
    Step();
    Game::Guard* dog = ctl->_guard.Get();
    Node* a = Make("A", {0, 5});
    a->AddComponent<TagCat>();
    Node* b = Make("B", {0, 5});
    b->AddComponent<TagCat>();
    Node* stranger = Make("Stranger", {0, 5});
    stranger->AddComponent<TaggedObs>();
    auto* area = ctl->_warnArea.Get();
    EXPECT_FLOAT_EQ(dog->runSpeed, 2);
    // The callback is called by hand, with true for entering and false for leaving, so the nodes
    // can stay at (0, 5) without touching the area.
    area->callback(stranger, true);
    EXPECT_FLOAT_EQ(dog->runSpeed, 2) << "only cats count";
    area->callback(a, true);
    area->callback(b, true);
    EXPECT_FLOAT_EQ(dog->runSpeed, 4);
    area->callback(a, false);
    // A single near or not-near flag would fail here: the first cat's leaving must not cancel the
    // second one's presence.
    EXPECT_FLOAT_EQ(dog->runSpeed, 4) << "the other cat is still there";
    area->callback(b, false);
    EXPECT_FLOAT_EQ(dog->runSpeed, 2);
}

TEST_F(GuardTest, BiteRunsItsClipThenTellsTheCatAndHoldsThePatrol) {
    Game::GuardControl* ctl = Dog({0, -3});
    Step();
    Game::Guard* dog = ctl->_guard.Get();
    int bitten = 0;
    // The callback belongs to the end of the bite clip; it has to have run exactly once by the
    // time the 0.7 seconds below are over.
    dog->DoAttack(cat, [&] { ++bitten; });
    EXPECT_TRUE(dog->IsAnimationState());
    EXPECT_EQ(dog->CurrentClip(), "gongji");
    // Read straight after the call, so the turn towards the cat at x = -8 must happen as the
    // attack begins, not on a later step.
    EXPECT_GT(DogNode(ctl)->LocalScale().x, 0) << "faces the cat on its left (the art faces left unflipped)";
    Step();
    EXPECT_EQ(Steer(ctl), 0) << "no walking while it bites";
    StepSeconds(0.7);
    EXPECT_EQ(bitten, 1);
    EXPECT_FALSE(dog->IsAnimationState());
}

TEST_F(GuardTest, LightAndSpeakerPutItToSleepAndWakeIt) {
    Game::GuardControl* ctl = Dog({0, -3});
    Step();
    Game::Guard* dog = ctl->_guard.Get();
    // The default Static kind lulls the dog, unlike the Kill beam further down. The same object is
    // passed for on and off, as one beam coming and going would be.
    FakeShine calm;
    dog->OnShineFocusChange(&calm, nullptr, true);
    EXPECT_EQ(dog->GetGuardState(), GuardState::NoAttack);
    EXPECT_EQ(dog->CurrentClip(), "pazhe");
    EXPECT_EQ(Steer(ctl), 0);
    EXPECT_FALSE(dog->IsBiting());
    int bites = 0;
    dog->DoAttack(cat, [&] { ++bites; });
    EXPECT_FALSE(dog->IsAnimationState()) << "a sleeping dog does not bite";
    dog->OnShineFocusChange(&calm, nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::HasAttack);
    // No step has run since the beam left, so waking must restore the steering within the callback
    // itself.
    EXPECT_EQ(Steer(ctl), 1) << "walks again";

    ctl->OnSmallSpeakerChange(nullptr, true);
    EXPECT_EQ(dog->GetGuardState(), GuardState::NoAttack);
    ctl->OnSmallSpeakerChange(nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::HasAttack);
    EXPECT_TRUE(dog->IsBiting()) << "woken, it bites again";

    // Lulled twice over, it sleeps on until both have stopped, whichever stops first.
    dog->OnShineFocusChange(&calm, nullptr, true);
    // First order: the speaker stops while the beam stays. The second round below swaps the two,
    // so neither source may wake the dog while the other is still on.
    ctl->OnSmallSpeakerChange(nullptr, true);
    ctl->OnSmallSpeakerChange(nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::NoAttack) << "the beam still lulls it";
    ctl->OnSmallSpeakerChange(nullptr, true);
    dog->OnShineFocusChange(&calm, nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::NoAttack) << "the speaker still lulls it";
    ctl->OnSmallSpeakerChange(nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::HasAttack);

    FakeShine kill(Game::ShineType::Kill);
    dog->OnShineFocusChange(&kill, nullptr, true);
    EXPECT_EQ(dog->GetGuardState(), GuardState::Die);
    // The end of the speaker's sound is what woke the dog above; once it is dead, the same call
    // must leave its state alone.
    ctl->OnSmallSpeakerChange(nullptr, false);
    EXPECT_EQ(dog->GetGuardState(), GuardState::Die) << "nothing wakes the dead";
}

TEST_F(GuardTest, DogStartedAsleepDoesNotSlideAlong) {
    // The state is set directly during setup, so the dog never goes through the change from awake
    // to asleep that would clear its steering.
    Game::GuardControl* ctl = Dog({0, -3}, [](Game::GuardControl* g) { g->_guard->_guardState = GuardState::NoAttack; });
    StepSeconds(1);
    EXPECT_EQ(Steer(ctl), 0);
    EXPECT_NEAR(DogNode(ctl)->Position().x, 0, 0.05f);
    // `curX` keeps the direction meant for the walk, while the input itself stays 0 for as long as
    // the dog sleeps.
    EXPECT_FLOAT_EQ(ctl->curX, 1) << "its first steering waits for it to wake";
}

TEST_F(GuardTest, BeatenDogStandsAndAFlickedOneDiesAndGoesASecondAfterItsClip) {
    Game::GuardControl* ctl = Dog({0, -3});
    Step();
    Game::Guard* dog = ctl->_guard.Get();
    // Stops the dog in the Static state, in which it neither walks nor bites. The flick that
    // follows must still be able to kill it from there.
    dog->StopRun();
    EXPECT_EQ(dog->GetGuardState(), GuardState::Static);
    EXPECT_FALSE(dog->IsBiting());
    EXPECT_EQ(Steer(ctl), 0);
    dog->OnPlayerDump();
    EXPECT_EQ(dog->GetGuardState(), GuardState::Die);
    EXPECT_EQ(dog->CurrentClip(), "die");
    // As triggers its colliders no longer block anything, so the body cannot get in the way while
    // the clip plays.
    for (Engine::Collider2D* c : DogNode(ctl)->GetComponents<Engine::Collider2D>()) EXPECT_TRUE(c->IsTrigger());
    // After 0.85 seconds the whole control node is still active; at 1.85 seconds in total, the
    // second of waiting has passed as well and it is switched off.
    StepSeconds(0.85);
    EXPECT_TRUE(ctl->GetNode()->ActiveSelf()) << "still there just after its clip";
    StepSeconds(1);
    EXPECT_FALSE(ctl->GetNode()->ActiveSelf());
}

TEST_F(GuardTest, DeadDogStaysPutAcrossAPause) {
    Game::GuardControl* ctl = Dog({0, -3});
    StepSeconds(0.3);
    ctl->_guard->GoDie();
    const Vec2 at = DogNode(ctl)->Position().xy();
    // The dead dog's colliders no longer hold it up. If the resume gave it back a dynamic body, it
    // would drop through the floor, hence the check for a Static one.
    Root()->StopAllState();
    Root()->RecoverAllState();
    StepSeconds(0.5);
    EXPECT_EQ(ctl->_guard->GetBody()->BodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_NEAR(DogNode(ctl)->Position().y, at.y, 1e-4) << "it does not fall through the ground";
    Root()->StopAllState();
    Root()->RecoverAllState();
}

// The dog's art faces left: walking right it turns round (negative x scale), and back again.
TEST_F(GuardTest, WalksFacingTheWayItGoes) {
    Game::GuardControl* ctl = Dog({0, -3});
    StepSeconds(0.3);
    ASSERT_EQ(Steer(ctl), 1);
    EXPECT_LT(DogNode(ctl)->LocalScale().x, 0) << "walking right, facing right";
    ctl->_keyboardInput->X = -1;
    // With the patrol off, nothing turns the hand-set -1 back to the patrol's own direction during
    // the next steps.
    ctl->_patrolType = Game::PatrolType::Static;
    StepSeconds(0.3);
    EXPECT_GT(DogNode(ctl)->LocalScale().x, 0) << "walking left, facing left";
}

TEST_F(GuardTest, PauseStopsTheDogAndTheResumeRestoresItsSteering) {
    Game::GuardControl* ctl = Dog({0, -3});
    StepSeconds(0.2);
    ASSERT_EQ(Steer(ctl), 1);
    Root()->StopAllState();
    // Both pause and resume act on the input at once: it is read here, and again after the resume,
    // without a step in between.
    EXPECT_EQ(Steer(ctl), 0);
    const float x = DogNode(ctl)->Position().x;
    StepSeconds(0.5);
    EXPECT_NEAR(DogNode(ctl)->Position().x, x, 0.02f);
    Root()->RecoverAllState();
    EXPECT_EQ(Steer(ctl), 1);
}

TEST_F(GuardTest, SpikesAndAMovingStoneKillButARestingStoneDoesNot) {
    struct Case {
        const char* tag;
        Vec2 velocity;
        bool dies;
        // The dog walks into the thing, a stone held still by a script (its contact begins
        // in a time-of-impact sub-step, after the dog's own speed has changed).
        bool walksIntoHeldStone = false;
    } cases[] = {{Game::ObsConstant::Spikes, {0, 0}, true},
                 {Game::ObsConstant::StoneCell, {0, 0}, false},
                 {Game::ObsConstant::StoneCell, {-3, 0}, true},
                 {Game::ObsConstant::StoneCell, {0, 0}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.velocity.x != 0 ? " moving" : "") + (c.walksIntoHeldStone ? " held" : ""));
        Game::GuardControl* ctl = Dog({0, -3}, [&](Game::GuardControl* g) {
            // Except in the held-stone case the dog stands still, so that any speed at the contact
            // comes from the thing and not from the dog.
            if (!c.walksIntoHeldStone) g->_patrolType = Game::PatrolType::Static;
        });
        Step();
        // The moving stone starts at x = 2 and can cover 1.8 units in 0.6 seconds at speed 3. The
        // held one waits at 1.6 for the dog to arrive, and the resting things lie close by at 0.9.
        Node* thing = Make("Thing", {c.velocity.x != 0 ? 2.0f : c.walksIntoHeldStone ? 1.6f : 0.9f, -2.45f});
        AddBox(thing, {0.6f, 0.6f});
        // A kinematic body is not pushed by the dog, so the held stone keeps its zero velocity
        // through the contact.
        auto* body = AddBody(thing,
                             c.walksIntoHeldStone ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0);
        body->SetVelocity(c.velocity);
        thing->AddComponent<TaggedObs>()->tag = c.tag;
        StepSeconds(0.6);
        EXPECT_EQ(ctl->_guard->GetGuardState() == GuardState::Die, c.dies);
        thing->Destroy();
        ctl->GetNode()->Destroy();
        Step();
    }
}

TEST_F(GuardTest, StatesReachTheTriggersAsRoleStates) {
    // A bare Guard without a node is enough, because the state is written directly and the mapping
    // is asked for without any transition.
    Game::Guard dog;
    Bean::RoleState out;
    struct Case {
        GuardState state;
        bool fires;
        Bean::RoleState role;
    } cases[] = {{GuardState::NoAttack, true, Bean::RoleState::NoAttack},
                 {GuardState::Irritable, true, Bean::RoleState::Irritable},
                 {GuardState::Die, true, Bean::RoleState::Kill},
                 {GuardState::HasAttack, false, {}},
                 {GuardState::Static, false, {}}};
    for (const Case& c : cases) {
        dog._guardState = c.state;
        EXPECT_EQ(dog.GetTriggerRoleState(out), c.fires) << static_cast<int>(c.state);
        // `out` is compared only when the call reports a role; for HasAttack and Static it may
        // still hold the value of an earlier case.
        if (c.fires) {
            EXPECT_EQ(out, c.role);
        }
    }
}

}  // namespace
