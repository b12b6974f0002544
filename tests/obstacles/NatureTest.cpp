// Fire, wind, water and plants on their real templates: the fan's plug and socket, the pipes'
// press and long press, the pool's drain and drowning line, the fruit's colours, the growing
// plant and the rain; and that each stops with the level.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/Entity2D.h"
#include "game/obstacles/catalogue/nature/Brazier.h"
#include "game/obstacles/catalogue/nature/Cloud.h"
#include "game/obstacles/catalogue/nature/FanObs.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "game/obstacles/catalogue/nature/PottedObs.h"
#include "game/obstacles/catalogue/nature/Torch.h"
#include "game/obstacles/catalogue/nature/WaterPipe.h"
#include "game/obstacles/catalogue/nature/WaterPoor.h"
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"
#include "game/play/BaseRescue.h"
#include "tests/gestures/GestureFixture.h"
#include "tests/player/CatFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;

namespace {

Vec2 LocalXY(const Node* n) { return {n->LocalPosition().x, n->LocalPosition().y}; }

// ------------------------------------------------------------------------------------------- fan

class FanTest : public GestureFixture {
protected:
    Game::FanObs* Fan(Vec2 at = {0, 0}) {
        Node* n = PlaceTemplate("FanObs", at);
        auto* fan = n->GetComponent<Game::FanObs>();
        fan->SetOnFanStateChange([this](bool open) { told.push_back(open); });
        Step();
        return fan;
    }
    Node* Plug(Game::FanObs* fan) { return fan->_lineTf.Get(); }
    std::vector<bool> told;
};

// The plug is let go at fan-local points around the socket's box: strictly inside it snaps home
// in 0.3 s and the fan starts; on the edge or just outside it lies where it was let go.
TEST_F(FanTest, PlugLetGoInsideTheSocketBoxSnapsHomeAndStartsTheFan) {
    struct Case {
        Vec2 at;
        bool snaps;
    } cases[] = {{{-1.5f, 0}, true},       {{-1.2f, 0}, false},     {{-1.37f, 0.19f}, true},
                 {{-1.99f, -0.29f}, true}, {{-1.36f, 0}, false},    {{-2.0f, 0}, false},
                 {{-1.5f, 0.2f}, false},   {{-1.5f, -0.3f}, false}, {{-1.5f, 0.21f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        told.clear();
        Game::FanObs* fan = Fan();
        Node* plug = Plug(fan);
        plug->SetLocalPosition({c.at.x, c.at.y, 0});
        fan->OnDragCallback();
        StepSeconds(0.35);
        EXPECT_EQ(fan->_isLineDone, c.snaps);
        EXPECT_EQ(fan->IsOpen(), c.snaps);
        const Vec2 end = c.snaps ? Game::FanObs::kPluggedAt : c.at;
        EXPECT_NEAR(LocalXY(plug).x, end.x, 1e-4f);
        EXPECT_NEAR(LocalXY(plug).y, end.y, 1e-4f);
        EXPECT_EQ(told, c.snaps ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(fan->_windTf->ActiveSelf(), c.snaps);
        EXPECT_EQ(fan->_fanBladeTf->ActiveSelf(), c.snaps);
        EXPECT_NE(fan->_fanBladeStaticTf->ActiveSelf(), c.snaps);
        fan->GetNode()->Destroy();
        Step();
    }
}

// With a real finger: dropped short of the socket the plug can be picked up again; dropped in it,
// it is the fan's and a finger no longer moves it. The snap waits out a pause.
TEST_F(FanTest, AFingerDragsThePlugUntilItIsHomeAndTheSnapWaitsOutAPause) {
    Game::FanObs* fan = Fan({1, -1});
    Node* plug = Plug(fan);
    auto drag = [&](Vec2 toLocal) {
        const Vec2 from = plug->Position().xy();
        const Vec2 to = fan->GetNode()->TransformPoint(toLocal);
        Down(0, from);
        for (int i = 1; i <= 10; ++i) Move(0, from + (to - from) * (i / 10.0f));
        Up(0, to);
    };
    drag({-1.0f, 0});
    EXPECT_NEAR(LocalXY(plug).x, -1.0f, 0.02f);
    EXPECT_FALSE(fan->_isLineDone);

    drag({-1.6f, 0});
    EXPECT_TRUE(fan->_isLineDone);
    Root()->StopAllState();
    StepSeconds(1);
    EXPECT_FALSE(fan->IsOpen()) << "the snap holds while the level is stopped";
    Root()->RecoverAllState();
    StepSeconds(0.35);
    EXPECT_TRUE(fan->IsOpen());
    EXPECT_EQ(told, std::vector<bool>{true});

    drag({1.0f, 0.5f});
    EXPECT_NEAR(LocalXY(plug).x, Game::FanObs::kPluggedAt.x, 1e-4f) << "a plugged plug stays in";
}

// ------------------------------------------------------------------------------------------ pipes

class PipeTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        other = PlaceTemplate("WaterPipe", {2, 2})->GetComponent<Game::WaterPipe>();
        other->SetOnWaterPipeOutThing([this] { ++forcedOut; });
        pipe = PlaceTemplate("WaterPipe", {-2, 0}, [this](Node* n) {
                   auto* p = n->GetComponent<Game::WaterPipe>();
                   p->_isConnect = true;
                   p->_isOutWater = true;
                   p->_connectWaterPipe.Reset(other);
               })->GetComponent<Game::WaterPipe>();
        Step();
    }
    Vec2 PressEnd() const { return pipe->_leftTf->Position().xy(); }
    Game::WaterPipe* pipe = nullptr;
    Game::WaterPipe* other = nullptr;
    int forcedOut = 0;
};

TEST_F(PipeTest, TheEndsSitInsideTheDrawnLengthAndOnlyTheConnectedPipePours) {
    EXPECT_NEAR(LocalXY(pipe->_leftTf.Get()).x, -1.1f, 1e-4f);
    EXPECT_NEAR(LocalXY(pipe->_rightTf.Get()).x, 1.1f, 1e-4f);
    EXPECT_NEAR(pipe->_renderer->Size().x, 2.6f, 1e-4f);
    EXPECT_TRUE(pipe->_waterTf->ActiveSelf());
    EXPECT_FALSE(other->_waterTf->ActiveSelf());
}

// A press moves the water to the other pipe at once and lifting brings it back; only a hold of
// the long-press time also forces the water out there.
TEST_F(PipeTest, PressMovesTheWaterAndOnlyAHoldOfTheLongPressTimeForcesItOut) {
    struct Case {
        double hold;
        int forced;
    } cases[] = {{0.3, 0}, {0.75, 0}, {0.85, 1}, {2.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        forcedOut = 0;
        Down(0, PressEnd());
        EXPECT_FALSE(pipe->IsOutWater());
        EXPECT_TRUE(other->IsOutWater());
        StepSeconds(c.hold);
        EXPECT_EQ(forcedOut, c.forced);
        Up(0, PressEnd());
        EXPECT_TRUE(pipe->IsOutWater());
        EXPECT_FALSE(other->IsOutWater());
        EXPECT_EQ(forcedOut, c.forced) << "lifting tells nobody";
    }
}

// --------------------------------------------------------------------- pool, plant and cloud

class NatureTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 4});
    }
};

// Switched open, a pool 1 unit above its stop sinks 0.01 a frame (about 100 frames), then stays;
// it holds while the level is stopped, and the drowning line stays where the surface began.
TEST_F(NatureTest, OpenPoolSinksAHundredthAFrameToItsStopAndHoldsWhileStopped) {
    auto* pool = PlaceTemplate("WaterPoor", {0, -2}, [](Node* n) {
                     n->GetComponent<Game::WaterPoor>()->_fallY = -3;
                 })->GetComponent<Game::WaterPoor>();
    Step();
    EXPECT_NEAR(pool->GetPoorMaxY(), -2 + 0.75f, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(LocalXY(pool->GetNode()).y, -2) << "closed, it does not drain";
    pool->OnBindStateChange(Game::BindState::OPEN);
    Step(50);
    EXPECT_NEAR(LocalXY(pool->GetNode()).y, -2.5f, 1e-3f);
    Root()->StopAllState();
    Step(40);
    EXPECT_NEAR(LocalXY(pool->GetNode()).y, -2.5f, 1e-3f) << "stopped with the level";
    Root()->RecoverAllState();
    Step(49);
    EXPECT_GT(LocalXY(pool->GetNode()).y, -3);
    Step(2);
    EXPECT_FLOAT_EQ(LocalXY(pool->GetNode()).y, -3);
    Step(30);
    EXPECT_FLOAT_EQ(LocalXY(pool->GetNode()).y, -3);
    EXPECT_NEAR(pool->GetPoorMaxY(), -1.25f, 1e-4f);
}

TEST_F(NatureTest, PlantGrowsToItsHeightInASecondAndAHalfPausingWithTheLevel) {
    auto* plant = PlaceTemplate("PottedObs", {0, -3})->GetComponent<Game::PottedObs>();
    Step();
    const float start = plant->Height();
    const float width = plant->_spriteRenderer->Size().x;
    ASSERT_GT(start, 0);
    int grown = 0;
    plant->OnGrow([&] { ++grown; });
    StepSeconds(0.75);
    const float half = plant->Height();
    EXPECT_GT(half, start);
    EXPECT_LT(half, plant->_dstHeight);
    Root()->StopAllState();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(plant->Height(), half);
    EXPECT_EQ(grown, 0);
    Root()->RecoverAllState();
    StepSeconds(0.7);
    EXPECT_EQ(grown, 0);
    StepSeconds(0.1);
    EXPECT_EQ(grown, 1);
    EXPECT_FLOAT_EQ(plant->Height(), 2.07f);
    EXPECT_FLOAT_EQ(plant->_spriteRenderer->Size().x, width) << "it grows up, not wider";
}

// The fire feels a body-less object carried into it by a finger even after standing still long
// enough for a resting body to sleep.
TEST_F(NatureTest, ARestingBrazierStillFeelsADraggedThingComeIntoItsFire) {
    auto* brazier = PlaceTemplate("Brazier", {0, -3})->GetComponent<Game::Brazier>();
    int enters = 0, exits = 0;
    brazier->SetOnCollider2DState([&](Game::ObsBase*, bool isEnter) { ++(isEnter ? enters : exits); });
    Node* thing = Make("Thing", {-5, -1.6f});
    AddBox(thing, {0.6f, 0.8f}, true);
    thing->AddComponent<TaggedObs>()->tag = Game::ObsConstant::Tin;
    StepSeconds(2);
    thing->SetPosition(Vec2{0, -1.6f});
    FixedSteps(2);
    EXPECT_EQ(enters, 1);
    thing->SetPosition(Vec2{-5, -1.6f});
    FixedSteps(2);
    EXPECT_EQ(exits, 1);
}

// A torch a finger carries onto a pressure button that counts it holds the button down, after
// standing long enough for a resting body to sleep, and lets it up when carried off; it stays
// where it is let go, floating or not.
TEST_F(NatureTest, ATorchCarriedOntoAButtonHoldsItDown) {
    Node* torch = PlaceTemplate("Torch", {-5, -1}, [](Node* n) { n->GetComponent<Game::Torch>()->_isDrag = true; });
    auto* button = PlaceTemplate("ButtonSwitch", {0, -3}, [&](Node* n) {
                       n->GetComponent<Game::ButtonSwitch>()->targets.emplace_back(torch->GetComponent<Game::Torch>());
                   })->GetComponent<Game::ButtonSwitch>();
    StepSeconds(2);
    ASSERT_FALSE(button->IsOpen);
    torch->SetPosition(Vec2{0, -2.95f});
    FixedSteps(2);
    EXPECT_TRUE(button->IsOpen);
    StepSeconds(1);
    EXPECT_TRUE(button->IsOpen) << "held while it stands there";
    EXPECT_NEAR(torch->Position().y, -2.95f, 1e-4f) << "it neither falls nor drifts";
    torch->SetPosition(Vec2{0, 1});
    FixedSteps(2);
    EXPECT_FALSE(button->IsOpen);
}

class RainTest : public NatureTest {
protected:
    void SetUp() override {
        NatureTest::SetUp();
        Engine::Random::Seed(7);
        cloud = PlaceTemplate("Cloud", {1, 3})->GetComponent<Game::Cloud>();
        Step();
    }
    // The drops below the cloud now: the copies, shown, not the hidden template.
    std::vector<Node*> Drops() const {
        std::vector<Node*> out;
        Node* n = cloud->GetNode();
        for (size_t i = 0; i < n->ChildCount(); ++i)
            if (n->Child(i) != cloud->_raindrop.Get() && n->Child(i)->Name() == "Raindrop" && !n->Child(i)->IsDestroying())
                out.push_back(n->Child(i));
        return out;
    }
    Game::Cloud* cloud = nullptr;
};

// Two showers make 160 drops over the cloud's width that fall to the given height and are all
// gone once they have landed; the rain stops with the level.
TEST_F(RainTest, TwoShowersMakeAHundredAndSixtyDropsThatAreFreedOnceLanded) {
    const size_t before = cloud->GetNode()->ChildCount();
    cloud->ShowRaindrop(-2);
    cloud->ShowRaindrop(-2);
    Step();
    std::vector<Node*> drops = Drops();
    ASSERT_EQ(drops.size(), 160u);
    const float h = cloud->_renderer->Size().x / 2;
    const float tx = LocalXY(cloud->_raindrop.Get()).x;
    for (Node* d : drops) {
        EXPECT_GE(LocalXY(d).x, tx - h);
        EXPECT_LE(LocalXY(d).x, tx + h);
    }
    StepSeconds(1.5);
    const float endY = -2 - 3;  // the cloud's local y of world y -2
    for (Node* d : Drops()) EXPECT_GE(LocalXY(d).y, endY - 1e-3f);

    Root()->StopAllState();
    const size_t falling = Drops().size();
    StepSeconds(5);
    EXPECT_EQ(Drops().size(), falling) << "the rain waits out the pause";
    Root()->RecoverAllState();
    StepSeconds(3.9);
    EXPECT_TRUE(Drops().empty());
    EXPECT_EQ(cloud->GetNode()->ChildCount(), before);
    EXPECT_EQ(cloud->FallingDrops(), 0u);
}

// A drop shows only once its fall has begun: none hangs in the air below the cloud while it waits
// its turn (at most the one frame in which its fall starts finds it at the top).
TEST_F(RainTest, ADropWaitsHiddenAndShowsAsItFalls) {
    cloud->ShowRaindrop(-2);
    const float top = LocalXY(cloud->_raindrop.Get()).y;
    std::map<const Node*, int> shownAtTop;
    size_t shown = 0;
    for (int f = 0; f < 4 * 120; ++f) {
        Step();
        for (Node* d : Drops())
            if (d->ActiveSelf()) {
                ++shown;
                if (LocalXY(d).y > top - 1e-3f) ++shownAtTop[d];
            }
    }
    EXPECT_GT(shown, 0u);
    for (const auto& [drop, frames] : shownAtTop) EXPECT_LE(frames, 1) << "a drop showed while it waited";
}

TEST_F(RainTest, ACloudWithoutItsDropLogsAndRainsNothing) {
    cloud->_raindrop.Reset(nullptr);
    const size_t before = cloud->GetNode()->ChildCount();
    cloud->ShowRaindrop(0);
    Step();
    EXPECT_EQ(cloud->GetNode()->ChildCount(), before);
}

// ------------------------------------------------------------------------- fruit and drowning

class NatureCatTest : public CatFixture {
protected:
    void SetUp() override {
        CatFixture::SetUp();
        ShowCatLevel();
    }
    // A pot of `type` whose fruit hangs over the cat when `over`, well away otherwise.
    Game::Flowerpot* Pot(Game::FlowerpotType type) {
        return PlaceTemplate("Flowerpot", {-6, 0},
                             [type](Node* n) { n->GetComponent<Game::Flowerpot>()->_flowerpotType = type; })
            ->GetComponent<Game::Flowerpot>();
    }
    void Bring(Game::Flowerpot* pot, bool over) {
        const Vec2 fruit = LocalXY(pot->_flowerpotCell->GetNode());
        const Vec2 catAt = cat->GetNode()->Position().xy();
        pot->GetNode()->SetPosition(over ? catAt + Vec2{-fruit.x, 0} : Vec2{-6, 0});
        FixedSteps(3);
    }
};

TEST_F(NatureCatTest, TheFruitGivesTheCatItsColourOnlyWhenShownAndNoneGivesNothing) {
    struct Case {
        Game::FlowerpotType type;
        bool shown;
        Game::CatColor after;
    } cases[] = {{Game::FlowerpotType::Blue, false, Game::CatColor::Red},
                 {Game::FlowerpotType::None, true, Game::CatColor::Red},
                 {Game::FlowerpotType::Blue, true, Game::CatColor::Blue},
                 {Game::FlowerpotType::Green, true, Game::CatColor::Green}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cat->SetCatColor(Game::CatColor::Red);
        Game::Flowerpot* pot = Pot(c.type);
        Step();
        if (c.shown) pot->ShowFruit();
        Bring(pot, true);
        EXPECT_EQ(cat->GetCatColor(), c.after);
        pot->GetNode()->Destroy();
        Step();
    }
}

// A red cat touching a blue pot's fruit turns blue; touching it again changes nothing, and a
// flower shown later recolours the fruit and what it gives.
TEST_F(NatureCatTest, AColourTouchedTwiceChangesNothingMoreAndANewFlowerRecoloursTheFruit) {
    Game::Flowerpot* pot = Pot(Game::FlowerpotType::Blue);
    Step();
    pot->ShowFruit();
    Bring(pot, true);
    EXPECT_EQ(cat->GetCatColor(), Game::CatColor::Blue);
    Bring(pot, false);
    Bring(pot, true);
    EXPECT_EQ(cat->GetCatColor(), Game::CatColor::Blue);
    EXPECT_EQ(pot->_renderer->Sprite(), pot->_sprites[2]);

    Bring(pot, false);
    pot->ShowFlower(Game::FlowerpotType::Red);
    EXPECT_EQ(pot->_renderer->Sprite(), pot->_sprites[1]);
    EXPECT_EQ(pot->_flowerpotCell->GetFlowerpotType(), Game::FlowerpotType::Red);
    EXPECT_EQ(pot->_flowerpotCell->_renderer->Sprite(), pot->_flowerpotCell->_sprites[0]);
    Vec2 lo, hi;
    ASSERT_TRUE(pot->_renderer->LocalBounds(lo, hi));
    EXPECT_NEAR(pot->_collider2D->Size().y, hi.y - lo.y, 1e-4f) << "the box follows the flower's sprite";
    Bring(pot, true);
    EXPECT_EQ(cat->GetCatColor(), Game::CatColor::Red);
}

// A cat drowns when the top of its body lies under the surface the pool had at its start, and
// not while its head is above it.
TEST_F(NatureCatTest, ACatDrownsOnlyWithItsHeadUnderTheLineTheSurfaceBeganAt) {
    const float top = cat->bCol2d->Bounds().Max().y;
    struct Case {
        float surfaceAboveHead;
        bool drowns;
    } cases[] = {{-0.2f, false}, {0.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surfaceAboveHead);
        ShowCatLevel();
        const float surface = top + c.surfaceAboveHead;
        PlaceTemplate("WaterPoor", {3, surface - 0.75f});
        FixedSteps(5);
        EXPECT_EQ(cat->IsDie(), c.drowns);
        StepSeconds(1);  // the loss follows the death clip
        EXPECT_EQ(Root()->HasReportedFail(), c.drowns);
    }
}

}  // namespace
