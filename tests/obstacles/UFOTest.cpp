#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "game/obstacles/catalogue/ufo/UFO.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"
#include "tests/player/CatFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using Game::UFOEventType;

namespace {

class UFOTest : public CatFixture {
protected:
    void SetUp() override {
        CatFixture::SetUp();
        ShowCatLevel("", {3, 0});
    }

    // The shipped UFO template at `at`, carrying the test cat.
    Game::UFO* Ufo(Vec2 at, UFOEventType kind, const std::function<void(Game::UFO*)>& setup = {}) {
        Node* n = PlaceTemplate("UFO", at, [&](Node* u) {
            auto* ufo = u->GetComponent<Game::UFO>();
            ufo->_ufoEventType = kind;
            ufo->_target.Reset(cat);
            if (setup) setup(ufo);
        });
        Step(2);
        return n->GetComponent<Game::UFO>();
    }
    // Steps frames until the flight is over; its length in seconds, or -1 past `limit`.
    double FlyOut(Game::UFO* ufo, double limit = 10) {
        int frames = 0;
        while (ufo->IsFlying()) {
            Step();
            if (++frames > limit * 120) return -1;
        }
        return frames / 120.0;
    }
    // A second character the level can switch to.
    Game::BasePlayer* AddBlue() {
        Node* n = Make("Blue", {-6, 0});
        AddBody(n, Engine::RigidbodyType2D::Dynamic)->SetFreezeRotation(true);
        auto* box = AddBox(n, {0.5f, 1});
        box->SetOffset({0, 0.5f});
        auto* blue = n->AddComponent<FakeCat>();
        Step(2);
        Root()->AddPlayer(blue);
        return blue;
    }
    Vec2 CatPos() const { return cat->GetNode()->Position().xy(); }
    Vec2 UfoPos(const Game::UFO* u) const { return u->GetNode()->Position().xy(); }
    float CatHeight() const { return cat->bCol2d->Bounds().size.y; }
    // Where a held cat's feet hang under the UFO's joint.
    Vec2 HangPoint(const Game::UFO* u) const {
        return UfoPos(u) + Vec2{0, u->_fixedJoint2D->Anchor().y - Game::UFO::kAnchorGap - CatHeight()};
    }
    int CatOrder() const { return Skeleton("Red")->GetComponent<Engine::SkeletonRenderer>()->SortingOrder(); }
};

// A flight's legs take `speed` seconds per unit of the larger of their x and y distances.
TEST_F(UFOTest, AFlightTakesSpeedTimesTheLargerDistance) {
    struct Case {
        const char* name;
        Vec2 delta;
        double seconds;
    } cases[] = {{"4 across", {4, 0}, 1.2}, {"3 across, 4 up", {3, 4}, 1.2}, {"2 down", {0, -2}, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::UFO* ufo = Ufo({-4, 2}, UFOEventType::Move, [&](Game::UFO* u) {
            u->_target.Reset();
            u->_moves = {{Vec2{-4, 2} + c.delta, 0}};
        });
        ufo->PlayAnimation(false);
        EXPECT_NEAR(FlyOut(ufo), c.seconds, 2.5 / 120);
        EXPECT_NEAR(UfoPos(ufo).x, -4 + c.delta.x, 1e-4);
        EXPECT_NEAR(UfoPos(ufo).y, 2 + c.delta.y, 1e-4);
        ufo->GetNode()->Destroy();
        Step();
    }
}

// Out: the UFO leaves its cat alone until the flight (it used to take control away at the
// level's start), then comes down over it, grabs it and carries it off; the carried cat can be
// neither steered nor chosen.
TEST_F(UFOTest, OutFetchesTheCatAndCarriesItOff) {
    Game::BasePlayer* blue = AddBlue();
    Game::UFO* ufo = Ufo({-3, 4}, UFOEventType::Out, [](Game::UFO* u) { u->endPos = {-2, 0.5f}; });
    StepSeconds(0.5);
    EXPECT_TRUE(cat->IsControl());
    EXPECT_FALSE(cat->IsHeld());
    EXPECT_FALSE(ufo->_fixedJoint2D->Enabled());
    EXPECT_EQ(Root()->curPlayer, cat);
    EXPECT_NEAR(CatPos().y, 0, 0.02) << "standing on the floor";

    int done = 0;
    ufo->SetOnCallback([&] { ++done; });
    ufo->PlayAnimation(false);
    for (int i = 0; i < 1200 && ufo->IsFlying() && !ufo->IsHolding(); ++i) Step();
    ASSERT_TRUE(ufo->IsHolding());
    // It came down to just above the cat.
    EXPECT_NEAR(HangPoint(ufo).x, 3, 0.02);
    EXPECT_NEAR(HangPoint(ufo).y, 0, 0.02);
    EXPECT_FALSE(cat->IsControl());
    EXPECT_TRUE(cat->IsHeld());
    EXPECT_EQ(CatOrder(), Game::UFO::kHeldSortOrder);

    ASSERT_GT(FlyOut(ufo), 0);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(UfoPos(ufo).x, -5, 1e-4);
    EXPECT_NEAR(UfoPos(ufo).y, 4.5f, 1e-4);
    StepSeconds(0.5);
    EXPECT_NEAR(CatPos().x, HangPoint(ufo).x, 0.03) << "it hangs under the UFO";
    EXPECT_NEAR(CatPos().y, HangPoint(ufo).y, 0.03);

    input->X = 1;
    StepSeconds(0.5);
    input->X = 0;
    EXPECT_NEAR(CatPos().x, HangPoint(ufo).x, 0.03) << "steering does not move a carried cat";
    Root()->OnSwitchPlayer();
    EXPECT_EQ(Root()->curPlayer, blue);
    Root()->OnSwitchPlayer();
    EXPECT_EQ(Root()->curPlayer, blue) << "the carried cat cannot be chosen";
}

// In: the cat hangs under the UFO from the start, is carried to the drop point and let go; it
// stays solid, lands on the floor, draws with the characters again and can be steered.
TEST_F(UFOTest, InBringsTheCatAndDropsItOntoTheFloor) {
    Game::UFO* ufo = Ufo({-5, 4}, UFOEventType::In, [](Game::UFO* u) {
        u->_inPos = {4, -0.5f};
        u->endPos = {9, 1};
    });
    StepSeconds(1);
    EXPECT_TRUE(cat->IsHeld());
    EXPECT_FALSE(cat->IsControl());
    EXPECT_NEAR(CatPos().x, HangPoint(ufo).x, 0.02) << "held from the start, against gravity";
    EXPECT_NEAR(CatPos().y, HangPoint(ufo).y, 0.03);
    EXPECT_EQ(CatOrder(), Game::UFO::kHeldSortOrder);

    ufo->PlayAnimation(false);
    for (int i = 0; i < 1200 && ufo->IsFlying() && ufo->IsHolding(); ++i) Step();
    ASSERT_FALSE(ufo->IsHolding());
    EXPECT_NEAR(UfoPos(ufo).x, -1, 0.02);
    EXPECT_NEAR(UfoPos(ufo).y, 3.5f, 0.02);
    EXPECT_FALSE(cat->IsHeld());
    EXPECT_TRUE(cat->IsControl());
    EXPECT_EQ(CatOrder(), 10);
    EXPECT_EQ(cat->_layerMask, Engine::Physics2D::NameToLayer("Player"));

    ASSERT_GT(FlyOut(ufo), 0);
    EXPECT_NEAR(UfoPos(ufo).x, 4, 1e-4);
    StepSeconds(1.5);
    EXPECT_FALSE(cat->bCol2d->IsTrigger()) << "the dropped cat keeps its solid collider";
    EXPECT_NEAR(CatPos().x, -1, 0.05);
    EXPECT_NEAR(CatPos().y, 0, 0.03) << "it landed on the floor instead of falling through";
    input->X = 1;
    StepSeconds(0.3);
    input->X = 0;
    EXPECT_GT(CatPos().x, -0.5f) << "and walks again";
}

// A pause holds the UFO where it is, mid-leg or waiting at a point, and the resume goes on from
// there to the rest of the path: the flight takes as long as it would have without the pause.
TEST_F(UFOTest, APauseInFlightHoldsItAndTheResumeGoesOn) {
    struct Case {
        const char* name;
        double pauseAt;
        int indexWhilePaused;
    } cases[] = {{"mid-leg", 0.6, 0}, {"waiting at the first point", 1.45, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 1.2 s to (0, 3), a 0.5 s wait, 0.9 s to (0, 0): 2.6 s.
        Game::UFO* ufo = Ufo({-4, 3}, UFOEventType::Move, [](Game::UFO* u) {
            u->_target.Reset();
            u->_moves = {{{0, 3}, 0}, {{0, 0}, 0.5f}};
        });
        ufo->PlayAnimation(false);
        StepSeconds(c.pauseAt);
        Root()->StopAllState();
        const Vec2 held = UfoPos(ufo);
        StepSeconds(1);
        EXPECT_NEAR(UfoPos(ufo).x, held.x, 1e-5);
        EXPECT_NEAR(UfoPos(ufo).y, held.y, 1e-5);
        EXPECT_TRUE(ufo->IsFlying());
        EXPECT_EQ(ufo->_moveIndex, c.indexWhilePaused);
        Root()->RecoverAllState();
        const double rest = FlyOut(ufo);
        EXPECT_NEAR(UfoPos(ufo).x, 0, 1e-4);
        EXPECT_NEAR(UfoPos(ufo).y, 0, 1e-4);
        if (c.indexWhilePaused == 0) {
            EXPECT_NEAR(c.pauseAt + rest, 2.6, 3.0 / 120);
        }
        ufo->GetNode()->Destroy();
        Step();
    }
}

// Paused while its beam reaches down, the fetch starts again on the resume and still carries
// the cat off.
TEST_F(UFOTest, APauseDuringTheGrabStillEndsWithTheCatAboard) {
    Game::UFO* ufo = Ufo({3, 3}, UFOEventType::Out, [](Game::UFO* u) { u->endPos = {0, 2}; });
    ufo->PlayAnimation(false);
    for (int i = 0; i < 600 && ufo->_skeletonAnimation->CurrentClip() != "2"; ++i) Step();
    ASSERT_EQ(ufo->_skeletonAnimation->CurrentClip(), "2");
    StepSeconds(0.2);
    Root()->StopAllState();
    StepSeconds(2);
    EXPECT_FALSE(ufo->IsHolding());
    Root()->RecoverAllState();
    ASSERT_GT(FlyOut(ufo), 0);
    EXPECT_TRUE(ufo->IsHolding());
    StepSeconds(0.3);
    EXPECT_NEAR(CatPos().y, HangPoint(ufo).y, 0.03);
}

// A switch starts a flight that hides the controls until it ends; telling the UFO the state it
// already has starts nothing.
TEST_F(UFOTest, ASwitchStartsOneFlightThatHidesTheControls) {
    Game::UFO* ufo = Ufo({-4, 2}, UFOEventType::Move, [](Game::UFO* u) {
        u->_target.Reset();
        u->_moves = {{{0, 2}, 0}};
    });
    ufo->OnBindStateChange(Game::BindState::CLOSE);
    EXPECT_FALSE(ufo->IsFlying()) << "CLOSE is its state already";
    ufo->OnBindStateChange(Game::BindState::OPEN);
    EXPECT_FALSE(controlUi.moveShown);
    StepSeconds(0.5);
    ufo->OnBindStateChange(Game::BindState::OPEN);
    EXPECT_NEAR(0.5 + FlyOut(ufo), 1.2, 2.5 / 120) << "the second OPEN did not start the flight again";
    EXPECT_TRUE(controlUi.moveShown);
    EXPECT_TRUE(controlUi.actionShown);
}

// Without a target an Out or In UFO flies straight to its end.
TEST_F(UFOTest, WithoutATargetItFliesStraightToItsEnd) {
    for (UFOEventType kind : {UFOEventType::Out, UFOEventType::In}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Game::UFO* ufo = Ufo({-4, 2}, kind, [](Game::UFO* u) {
            u->_target.Reset();
            u->endPos = {4, 0};
        });
        ufo->PlayAnimation(false);
        const double t = FlyOut(ufo);
        EXPECT_GT(t, 1.19);
        EXPECT_LT(t, 1.55) << "at most the short wait before it sets off";
        EXPECT_NEAR(UfoPos(ufo).x, 0, 1e-4);
        EXPECT_FALSE(ufo->IsHolding());
        ufo->GetNode()->Destroy();
        Step();
    }
    EXPECT_TRUE(cat->IsControl());
}

// A level whose only cat arrives by UFO starts with nobody to steer; once dropped, that cat is.
TEST_F(UFOTest, ALoneCatBroughtInIsSteeredOnceDropped) {
    Node* saucer = PlaceTemplate("UFO", {0, 0});  // its template and art into the test's content
    saucer->Destroy();
    WriteLevel("lone", R"({"name": "Level", "components": [{"type": "RescueGame"}], "children": [
      {"name": "Floor", "transform": {"position": [0, -0.5]},
       "components": [{"type": "TaggedObs", "tag": "Platform"}, {"type": "BoxCollider2D", "size": [40, 1]}]},
      {"prefab": "Test/Cat.prefab", "name": "Cat"},
      {"prefab": "Assets/Prefabs/obstacles/UFO.prefab", "name": "Saucer", "transform": {"position": [-4, 3]},
       "overrides": {"UFO": {"_ufoEventType": 1, "_target": {"ref": "Cat", "type": "Cat"}, "_inPos": [4, 0]}}}]})");
    ShowLevel("lone");
    cat = Level("Cat")->GetComponent<Game::Cat>();
    auto* ufo = Level("Saucer")->GetComponent<Game::UFO>();
    EXPECT_EQ(Root()->curPlayer, nullptr) << "the held cat is nobody's to steer";
    ufo->PlayAnimation(false);
    ASSERT_GT(FlyOut(ufo), 0);
    EXPECT_EQ(Root()->curPlayer, cat);
    StepSeconds(1);
    input->X = 1;
    StepSeconds(0.3);
    EXPECT_GT(CatPos().x, 0.5f);
}

// A flight kind the game does not know fails the template's load with its path.
TEST_F(UFOTest, AnUnknownFlightKindFailsTheLoad) {
    content.Write("Test/BadUfo.prefab", R"({"name": "U", "components": [{"type": "UFO", "_ufoEventType": 3}]})");
    try {
        store->LoadNow<Engine::TemplateAsset>("Test/BadUfo.prefab");
        FAIL() << "loaded";
    } catch (const Engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("_ufoEventType"), std::string::npos) << e.what();
    }
}

}  // namespace
