/*
 * Drives shuttle, track, tilting and falling platforms from their templates in a running level and
 * checks where they are, how fast they move and how long they take. A test places a template with
 * Place, sets the component's fields in the setup callback, steps the game clock and then reads
 * the fields and nodes directly. The level and the cat come from the base fixture. Pauses go
 * through StopAllState and RecoverAllState on Root(), and switching goes through
 * OnBindStateChange. The time limits follow from the distances and speeds set in the test, so
 * changing one means working out the other again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/obstacles/catalogue/platforms/AnglePlatform.h"
#include "game/obstacles/catalogue/platforms/LargePlatform.h"
#include "game/obstacles/catalogue/platforms/MovePlatform.h"
#include "game/obstacles/catalogue/platforms/TrackPlatform.h"
#include "game/play/BaseRescue.h"
#include "tests/player/CatFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Game::BindState;

namespace {

class PlatformTest : public CatFixture {
protected:
    void SetUp() override {
        CatFixture::SetUp();
        // Shows the level with the cat at x = -8, left of the spots near x = 0 where platforms are
        // usually placed. A test that needs the cat elsewhere moves it or shows the level again.
        ShowCatLevel("", {-8, 0});
    }
    template <class T>
    T* Place(const std::string& name, Vec2 at, const std::function<void(T*)>& setup = {}) {
        // Setup gets the component rather than the node, while the template is being placed. The
        // default setup is an empty std::function, and calling that would throw, hence the test
        // before the call.
        Node* n = PlaceTemplate(name, at, [&](Node* p) {
            if (setup) setup(p->GetComponent<T>());
        });
        return n->GetComponent<T>();
    }
    // Lengths of the stops a shuttle makes over `seconds`, by game time.
    std::vector<float> Stops(Engine::Rigidbody2D* body, double seconds) {
        std::vector<float> stops;
        float still = 0;
        // One Step counts as 1/120 s here, so 12 seconds are 1440 steps.
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            Step();
            const bool moving = body->Velocity().x != 0 || body->Velocity().y != 0;
            // A stop is recorded only when motion starts again, so one still under way when the
            // time runs out is dropped instead of being reported too short. Stillness before the
            // first motion counts as a stop too.
            if (!moving)
                still += 1.0f / 120;
            else if (still > 0) {
                stops.push_back(still);
                still = 0;
            }
        }
        return stops;
    }
};

// Every stop at an end lasts its delay, never twice as long (frames come faster than physics
// steps, and the body may still be past the end on the frames after a turn).
TEST_F(PlatformTest, ShuttleStopsAtEachEndForItsDelayOnTheGameClock) {
    auto* p = Place<Game::MovePlatform>("MovePlatform", {-2, 2}, [](Game::MovePlatform* m) {
        m->Dynamic = true;
        m->_state = BindState::OPEN;
        // The ends are 3.06 apart, so at speed 3 a crossing takes about 1.02 s; with the 1 s stop
        // that makes some 2.02 s per leg. Twelve seconds hold five or six legs, which leaves a
        // margin over the four stops asked for below.
        m->startPos = {-1.03f, 0};
        m->endPos = {2.03f, 0};
        m->_speed = 3;
        m->delayTime = 1;
    });
    Step();
    ASSERT_EQ(p->_direction, Game::Direction::Horizontal);
    const std::vector<float> stops = Stops(p->GetBody(), 12);
    ASSERT_GE(stops.size(), 4u);
    // The tolerance is six steps of 1/120 s, so a stop that served its delay twice, about 2 s,
    // fails clearly.
    for (float s : stops) EXPECT_NEAR(s, 1, 0.05f);
    const float x = p->GetNode()->Position().x;
    EXPECT_GT(x, -2.1f);
    EXPECT_LT(x, 1.1f) << "between its ends";
}

TEST_F(PlatformTest, AxisTiesGoVerticalAndAZeroMassStaysPositive) {
    auto* p = Place<Game::MovePlatform>("MovePlatform", {0, 2}, [](Game::MovePlatform* m) {
        m->Dynamic = true;
        m->startPos = {0, 0};
        // Both axes span exactly 1, so neither is the longer one, and the tie must go to vertical.
        m->endPos = {1, 1};
    });
    Step();
    EXPECT_EQ(p->_direction, Game::Direction::Vertical);
    EXPECT_EQ(p->_velocity, Vec2(0, 1));
    // Any positive mass will do here; the test does not fix which value replaces the zero.
    p->SetMass(0);
    EXPECT_GT(p->GetBody()->Mass(), 0);
}

TEST_F(PlatformTest, PausedShuttleStandsAndGoesOnTheSameWay) {
    auto* p = Place<Game::MovePlatform>("MovePlatform", {-2, 2}, [](Game::MovePlatform* m) {
        m->Dynamic = true;
        m->_state = BindState::OPEN;
        m->startPos = {-1.03f, 0};
        // The run of 5.06 is long so that the shuttle is still on its way right at each check. A
        // turn in between would flip the sign of the velocity and look like a failed resume.
        m->endPos = {4.03f, 0};
    });
    StepSeconds(0.5);
    ASSERT_GT(p->GetBody()->Velocity().x, 0);
    Root()->StopAllState();
    const float x = p->GetNode()->Position().x;
    StepSeconds(0.5);
    EXPECT_NEAR(p->GetNode()->Position().x, x, 1e-4);
    Root()->RecoverAllState();
    Step();
    EXPECT_GT(p->GetBody()->Velocity().x, 0);
    // Switched off it stops; on again it goes on.
    p->OnBindStateChange(BindState::CLOSE);
    // Each switch is followed by one Step before the velocity is read, so the change has to show
    // within a single step.
    Step();
    EXPECT_EQ(p->GetBody()->Velocity().x, 0);
    p->OnBindStateChange(BindState::OPEN);
    Step();
    EXPECT_GT(p->GetBody()->Velocity().x, 0);
}

TEST_F(PlatformTest, FlungShuttleFliesOffAndIsGoneSafelyUnderPauses) {
    auto* p = Place<Game::MovePlatform>("MovePlatform", {0, 2}, [](Game::MovePlatform* m) {
        m->isDump = true;
        m->_dumpDirection = Game::DumpDirection::Left;
    });
    Step();
    p->OnDump();
    // A static body is not carried by its velocity, so the flight checked below has to come from
    // moving the node itself.
    EXPECT_EQ(p->GetBody()->BodyType(), Engine::RigidbodyType2D::Static);
    StepSeconds(1);
    Root()->StopAllState();
    const float x = p->GetNode()->Position().x;
    StepSeconds(1);
    EXPECT_NEAR(p->GetNode()->Position().x, x, 1e-4) << "the throw waits for the resume";
    Root()->RecoverAllState();
    // With the 1 s flown before the pause this makes 2.6 s of running time, by which the throw
    // must be over. The paused second does not count.
    StepSeconds(1.6);
    EXPECT_FALSE(p->GetNode()->ActiveSelf());
    EXPECT_EQ(p->GetBody(), nullptr) << "its body is forgotten";
    // Pausing, resuming and switching a platform whose body is gone must simply do nothing. There
    // is no expectation after these calls: the test passes by getting through them.
    Root()->StopAllState();
    Root()->RecoverAllState();  // no body, no trouble
    p->OnBindStateChange(BindState::OPEN);
}

TEST_F(PlatformTest, TrackCellStaysOnItsRailAndStartsOnIt) {
    struct Case {
        const char* name;
        // The second case starts 2 units left of the rail's left end at -3, so the platform has to
        // pull the cell back onto the rail.
        Vec2 initPos;
    } cases[] = {{"on the rail", {0, 0}}, {"left of the rail", {-5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = Place<Game::TrackPlatform>("TrackPlatform", {0, 2}, [&](Game::TrackPlatform* tp) {
            tp->leftPos = {-3, 0};
            tp->rightPos = {3, 0};
            tp->initPos = c.initPos;
            tp->_speed = 2;
            tp->delayTime = 0;
        });
        Step();
        Node* cell = t->_renderer->GetNode();
        // The cell's position is taken as its left edge, so its width is added wherever the right
        // edge is compared.
        const float w = t->platformSize.x;
        EXPECT_GE(cell->Position().x, -3.01f) << "placed on its rail";
        // Both start values lie far outside the rail, so the first step replaces them.
        float lo = 100, hi = -100;
        // The rail is 6 long, so at speed 2 one way takes at most 3 s. Seven seconds therefore
        // cover a full trip there and back from any starting place.
        for (int i = 0; i < 120 * 7; ++i) {
            Step();
            lo = std::min(lo, cell->Position().x);
            hi = std::max(hi, cell->Position().x + w);
        }
        EXPECT_GT(lo, -3.1f);
        EXPECT_LT(hi, 3.1f);
        EXPECT_LT(lo, -2.5f) << "it reaches both ends";
        EXPECT_GT(hi, 2.5f);
        // The next round places its track at the same spot, so this one is removed first.
        t->GetNode()->Destroy();
        Step();
    }
}

TEST_F(PlatformTest, ShortestAnglesTimeTheTilts) {
    struct Case {
        float from, to, turn;
    } cases[] = {{330, 0, 30}, {0, 330, -30}, {10, 350, -20}, {-30, 30, 60}, {170, -170, 20}};
    for (const Case& c : cases)
        EXPECT_NEAR(Game::AnglePlatform::ShortestAngle(c.from, c.to), c.turn, 1e-4) << c.from << " " << c.to;

    auto* a = Place<Game::AnglePlatform>("AnglePlatform", {0, 0}, [](Game::AnglePlatform* p) {
        p->startAngle = -30;
        p->endAngle = 0;
        p->time = 2;
        p->_state = BindState::CLOSE;
    });
    Step();
    // The full swing is 30 degrees in 2 s, or 15 degrees a second. Read plainly, 330 to 0 would be
    // eleven swings, or 22 s; the short way round it is 30 degrees and 2 s. From 345 only 15
    // degrees remain, so 1 s.
    a->_angleTf->SetLocalRotation(330);  // the engine's way of saying -30
    EXPECT_NEAR(a->TiltSeconds(0), 2, 1e-3) << "a full swing, not eleven";
    a->_angleTf->SetLocalRotation(345);
    EXPECT_NEAR(a->TiltSeconds(0), 1, 1e-3);
}

TEST_F(PlatformTest, TiltingPlatformRocksAndResumesTowardItsPendingEnd) {
    auto* a = Place<Game::AnglePlatform>("AnglePlatform", {0, 1}, [](Game::AnglePlatform* p) {
        p->startAngle = -30;
        p->endAngle = 30;  // equal magnitudes still rock
        p->time = 1;
    });
    Node* pivot = a->_angleTf.Get();
    // Turns the engine's rotation into a signed angle, so 330 reads as -30 and can be compared
    // with the ends.
    auto angle = [&] { return Game::AnglePlatform::ShortestAngle(0, pivot->LocalRotation()); };
    // The swing covers 60 degrees in 1 s starting from -30: 0 degrees at 0.5 s, 30 at 1 s, and 0
    // again at 1.5 s on the way back, which is where the pause falls.
    StepSeconds(0.5);
    EXPECT_NEAR(angle(), 0, 3);
    StepSeconds(0.5);
    EXPECT_NEAR(angle(), 30, 2);
    StepSeconds(0.5);
    Root()->StopAllState();
    const float held = angle();
    EXPECT_NEAR(held, 0, 3);
    StepSeconds(1);
    EXPECT_NEAR(angle(), held, 1e-3) << "paused, it stays";
    Root()->RecoverAllState();
    // Thirty degrees are left, 0.5 s at the old pace, plus a little slack. Spreading the remainder
    // over a fresh full second would leave it near -15 and fail.
    StepSeconds(0.52);
    EXPECT_NEAR(angle(), -30, 2) << "on toward the end it was heading for, at the same pace";
    StepSeconds(1);
    EXPECT_NEAR(angle(), 30, 2);
}

TEST_F(PlatformTest, ArmsAnswerThePlatformsTag) {
    auto* a = Place<Game::AnglePlatform>("AnglePlatform", {0, 1});
    Step();
    // Colliders sit on the arm nodes, so ObsOn has to lead from either arm to an object that
    // answers with the platform's tag.
    for (auto* arm : {a->_rendererLeft.Get(), a->_rendererRight.Get()}) {
        auto* collider = arm->GetNode()->GetComponent<Engine::Collider2D>();
        ASSERT_TRUE(collider);
        Game::ObsBase* obs = Game::ObsBase::ObsOn(collider);
        ASSERT_TRUE(obs);
        EXPECT_EQ(obs->GetObsTag(), Game::ObsConstant::AnglePlatform);
    }
}

// The cat stands on a shuttle and rides it: its place on the platform does not drift.
TEST_F(PlatformTest, CatRidesAShuttleWithoutLagging) {
    auto* p = Place<Game::MovePlatform>("MovePlatform", {-9, 0.21f}, [](Game::MovePlatform* m) {
        // The shuttle starts switched off so the cat can land and be adopted as its child before
        // anything moves.
        m->Dynamic = true;
        m->_state = BindState::CLOSE;
        m->startPos = {-1.03f, 0};
        m->endPos = {9.03f, 0};
        m->_speed = 2;
        m->platformWidth = 3;
    });
    Node* catNode = cat->GetNode();
    catNode->SetPosition(Vec2{-7.5f, 1});
    StepSeconds(1);
    ASSERT_EQ(catNode->Parent(), p->GetNode()) << "standing on it, it rides";
    p->OnBindStateChange(BindState::OPEN);
    // The offset is taken after 0.3 s of riding, so a small shift at the start is not counted as
    // drift.
    StepSeconds(0.3);
    const float offset = catNode->Position().x - p->GetNode()->Position().x;
    float worst = 0;
    // 240 steps are 2 s, about 4 units of travel at speed 2, enough for a steady lag to add up
    // past the limit.
    for (int i = 0; i < 240; ++i) {
        Step();
        worst = std::max(worst, std::fabs(catNode->Position().x - p->GetNode()->Position().x - offset));
    }
    // Without this check a shuttle that stood still would pass with no drift at all.
    EXPECT_GT(p->GetNode()->Position().x, -6) << "it moved";
    EXPECT_LT(worst, 0.05f);
}

TEST_F(PlatformTest, CatStandingUnderAFallingBlockIsCrushedAndOneBesideItIsNot) {
    // The same fall is run twice, with the cat at the block's x and 4 units to its side; the level
    // is shown afresh each time so that a crushed cat does not carry over.
    for (float catX : {0.0f, 4.0f}) {
        SCOPED_TRACE(catX);
        ShowCatLevel("", {catX, 0});
        auto* block = Place<Game::LargePlatform>("LargePlatform", {0, 4.5f}, [](Game::LargePlatform* l) {
            l->Dynamic = true;
            l->_state = BindState::OPEN;
            l->startPos = {0, 0};
            // Three units down at speed 4 take 0.75 s, so the 2 s below see the whole fall.
            l->endPos = {0, -3};
            l->_speed = 4;
        });
        (void)block;
        StepSeconds(2);
        // The exact float comparison is sound because catX only takes the literals 0 and 4.
        EXPECT_EQ(cat->_isDie, catX == 0);
    }
}

}  // namespace
