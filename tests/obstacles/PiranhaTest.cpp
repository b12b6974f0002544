/*
 * Plays the shipped piranha template through its patrol, its bite, its feeding and a level pause.
 * A control node steers the fish through a keyboard input object, so the tests read that input to
 * see what the fish is told and the fish's position to see what it does. Settings are made before
 * the template wakes, and time is then stepped frame by frame. The checks on distance and time
 * leave some slack around the exact values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/piranhas/Piranha.h"
#include "game/obstacles/catalogue/piranhas/PiranhaControl.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Game::PiranhaState;

namespace {

// The level's cat waits at (-8, 3), to the left of the places where the tests put a fish; the bite
// test relies on that side.
class PiranhaTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 3});
    }
    // The shipped piranha template at `at`, swimming -2..2 around it.
    Game::PiranhaControl* Fish(Vec2 at, const std::function<void(Game::PiranhaControl*)>& setup = {}) {
        Node* n = PlaceTemplate("Piranha", at, [&](Node* d) {
            auto* c = d->GetComponent<Game::PiranhaControl>();
            c->startPos = {-2, 0};
            c->endPos = {2, 0};
            c->minSpeed = 2;
            c->delayTime = 1;
            // The caller's setup runs last, so it can override the defaults above, and still
            // before the instance wakes.
            if (setup) setup(c);
        });
        return n->GetComponent<Game::PiranhaControl>();
    }
    // The shipped can template at `at`, to be eaten by `eater` only (null: by anybody).
    Game::Tin* Can(Vec2 at, Game::TinType type, Game::BasePlayer* eater) {
        Node* n = PlaceTemplate("Tin", at, [&](Node* t) {
            auto* tin = t->GetComponent<Game::Tin>();
            tin->_tinType = type;
            tin->isRepeat = false;
            if (eater) tin->players.emplace_back(eater);
            // Without gravity the can stays where it is put and does not drop away from the fish.
            if (auto* body = t->GetComponent<Engine::Rigidbody2D>()) body->SetGravityScale(0);
        });
        return n->GetComponent<Game::Tin>();
    }
    // The horizontal input given to the fish: 1 swims right, -1 swims left and 0 halts.
    static float Steer(Game::PiranhaControl* c) { return c->_keyboardInput->X; }
    // The fish has a node of its own; the control's node is the one that is switched off or
    // destroyed.
    static Node* FishNode(Game::PiranhaControl* c) { return c->_piranha->GetNode(); }
};

// Swims to its right end, waits there for its delay, swims back, and never leaves its stretch;
// it keeps its depth all the while.
TEST_F(PiranhaTest, SwimsItsStretchAndHaltsAtEachEnd) {
    // Placed at x = 1, it swims between -1 and 3. The bounds below ask it to pass 2.2 and -0.2 and
    // allow an overshoot of 0.1 at either end.
    Game::PiranhaControl* ctl = Fish({1, -1});
    Node* fish = FishNode(ctl);
    const float y = fish->Position().y;
    float maxX = -100, minX = 100, halted = 0;
    bool turned = false;
    // 960 frames of 1/120 s make 8 seconds, time enough to reach both ends and wait there.
    for (int i = 0; i < 120 * 8; ++i) {
        Step();
        maxX = std::max(maxX, fish->Position().x);
        minX = std::min(minX, fish->Position().x);
        if (Steer(ctl) == 0) halted += 1.0f / 120;
        if (Steer(ctl) < 0) turned = true;
    }
    EXPECT_TRUE(turned);
    EXPECT_GT(maxX, 1 + 1.2f);
    EXPECT_LT(maxX, 1 + 2.1f) << "stays in its stretch";
    EXPECT_LT(minX, 1 - 1.2f);
    EXPECT_GT(minX, 1 - 2.1f);
    // With a delay of 1 second at each of two ends, about 2 seconds are expected; 1.5 leaves room
    // for the edges of the run.
    EXPECT_GT(halted, 1.5f) << "about a second at each end";
    EXPECT_NEAR(fish->Position().y, y, 1e-3) << "neither sinks nor floats";
    EXPECT_EQ(ctl->_piranha->CurrentClip(), "idle") << "swimming only turns it";
}

// A moving, a staying and a fed fish bite; a dead one answers nothing, so that nobody waits on
// it. A bite holds the patrol and turns the fish toward its prey.
TEST_F(PiranhaTest, BitesInEveryStateButDeath) {
    struct Case {
        PiranhaState state;
        bool bites;
    } cases[] = {
        {PiranhaState::Move, true}, {PiranhaState::Static, true}, {PiranhaState::Out, true}, {PiranhaState::Die, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Game::PiranhaControl* ctl = Fish({0, -1});
        Step();
        Game::Piranha* fish = ctl->_piranha.Get();
        // Out is entered through OnOut, the way feeding does it; the other states are written
        // straight into the field.
        if (c.state == PiranhaState::Out)
            fish->OnOut();
        else
            fish->_piranhaState = c.state;
        EXPECT_EQ(fish->IsBiting(), c.bites);
        int bitten = 0;
        fish->DoAttack(cat, [&] { ++bitten; });
        EXPECT_EQ(fish->IsAnimationState(), c.bites);
        if (c.bites) {
            EXPECT_EQ(fish->CurrentClip(), "gongji");
        }
        if (c.state == PiranhaState::Move) {
            EXPECT_GT(FishNode(ctl)->LocalScale().x, 0) << "faces the cat on its left (the art faces left)";
        }
        if (c.state == PiranhaState::Move) {
            // One frame passes before the steering is read, so that the patrol has had its chance
            // to write a new input.
            Step();
            EXPECT_EQ(Steer(ctl), 0) << "no swimming while it bites";
        }
        // Long enough for a bite to finish. The callback must have come exactly once by then, and
        // not at all for the dead fish.
        StepSeconds(0.6);
        EXPECT_EQ(bitten, c.bites ? 1 : 0);
        EXPECT_FALSE(fish->IsAnimationState());
        // Removed before the next case, so that two fish never share the place.
        ctl->GetNode()->Destroy();
        Step();
    }
}

// A can it may eat is eaten and sends it off the way it is told, at speed 8, for two seconds of
// play (a pause does not count); a can for somebody else, an empty can, or a can that was eaten
// already and still touches it, change nothing.
TEST_F(PiranhaTest, FeedingSendsItOffOnlyForACanReallyEaten) {
    struct Case {
        const char* what;
        Game::TinType type;
        bool forFish, eatenBefore, leaves;
    } cases[] = {{"its can", Game::TinType::Drill, true, false, true},
                 {"a can for anybody", Game::TinType::Muscle, false, false, true},
                 {"an empty can", Game::TinType::Empty, true, false, false},
                 {"a can already eaten", Game::TinType::Drill, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::PiranhaControl* ctl = Fish({0, -1},
                                         [](Game::PiranhaControl* p) { p->_direction = Game::OutDirection::Right; });
        Step();
        Game::Piranha* fish = ctl->_piranha.Get();
        // Made at x = 6, out of reach, so that the fish cannot eat it before the listener below is
        // in place.
        Game::Tin* can = Can({6, -1}, c.type, c.forFish ? static_cast<Game::BasePlayer*>(fish) : nullptr);
        if (c.eatenBefore) {
            ASSERT_TRUE(can->onConsume());
        }
        Step();
        int changes = 0;
        // The existing listener is copied into the lambda before it is replaced, and is still
        // called. Without that the control would not hear of the change and the fish would not be
        // sent off.
        fish->SetOnStateChange([&, inner = fish->_piranhaStateChange](PiranhaState s) {
            ++changes;
            inner(s);
        });
        // Puts the can 0.4 above the fish's position, where the two touch; the fixed steps after
        // it let the physics notice.
        can->GetNode()->SetPosition(FishNode(ctl)->Position().xy() + Vec2{0, 0.4f});
        FixedSteps(2);
        EXPECT_EQ(fish->GetState() == PiranhaState::Out, c.leaves);
        EXPECT_EQ(changes, c.leaves ? 1 : 0);
        if (c.leaves) {
            EXPECT_TRUE(can->isConsume);
            EXPECT_EQ(fish->CurrentClip(), "run");
            EXPECT_EQ(fish->GetPlayerMode(), Game::PlayerMode::Other);
            EXPECT_EQ(fish->GetBody()->Constraints() & Engine::kFreezePosition, 0) << "free to go";
            for (Engine::Collider2D* col : FishNode(ctl)->GetComponents<Engine::Collider2D>())
                EXPECT_TRUE(col->IsTrigger()) << "through the banks of its water";
            const float x = FishNode(ctl)->Position().x;
            StepSeconds(0.5);
            // Half a second at speed 8 is 4 units; asking for more than 3 allows for a short
            // start.
            EXPECT_GT(FishNode(ctl)->Position().x, x + 3) << "off to the right at speed 8";
            Root()->StopAllState();
            StepSeconds(3);
            EXPECT_TRUE(ctl->GetNode()->ActiveSelf()) << "the pause does not count";
            Root()->RecoverAllState();
            // Play time since the feeding is now at most 0.05 + 0.5 + 1.3 = 1.85 seconds, just
            // under two. The next 0.3 brings it to about 2.1, so the fish must be gone. The 3
            // paused seconds would have passed the limit long before.
            StepSeconds(1.3);
            EXPECT_TRUE(ctl->GetNode()->ActiveSelf());
            StepSeconds(0.3);
            EXPECT_FALSE(ctl->GetNode()->ActiveSelf()) << "gone two seconds after it was fed";
        } else {
            EXPECT_EQ(fish->GetPlayerMode(), Game::PlayerMode::Default);
            EXPECT_NE(fish->CurrentClip(), "run");
        }
        ctl->GetNode()->Destroy();
        can->GetNode()->Destroy();
        Step();
    }
}

TEST_F(PiranhaTest, PauseHoldsItAndTheResumeRestoresItsSteering) {
    Game::PiranhaControl* ctl = Fish({0, -1});
    StepSeconds(0.2);
    ASSERT_EQ(Steer(ctl), 1);
    Root()->StopAllState();
    EXPECT_EQ(Steer(ctl), 0);
    const float x = FishNode(ctl)->Position().x;
    StepSeconds(0.5);
    EXPECT_NEAR(FishNode(ctl)->Position().x, x, 0.02f);
    // The fish was swimming right when the pause came. The resume must therefore apply the new
    // direction and not simply put back the old input of 1.
    ctl->_piranha->OnOut();
    EXPECT_EQ(Steer(ctl), 0) << "fed while paused, it waits for the resume";
    Root()->RecoverAllState();
    EXPECT_EQ(Steer(ctl), -1) << "then leaves to the left";
}

TEST_F(PiranhaTest, StaticFishStaysPut) {
    // The state is set before waking, so the patrol never starts; a moving fish is already
    // steering right after 0.2 seconds.
    Game::PiranhaControl* ctl = Fish({0, -1},
                                     [](Game::PiranhaControl* p) { p->_piranha->_piranhaState = PiranhaState::Static; });
    StepSeconds(1);
    EXPECT_EQ(Steer(ctl), 0);
    EXPECT_NEAR(FishNode(ctl)->Position().x, 0, 0.02f);
}

}  // namespace
