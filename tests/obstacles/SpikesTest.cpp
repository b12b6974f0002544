/*
 * Tests rows of spikes that hang, drop, reset or fade, and the sensing area that sets them off. A
 * SpikesGroup copies one model spike into spikesList, and when its WarnArea reports a listed
 * player, or RunFall is called, it releases the spikes one per delay. runningIndex counts the
 * released spikes and runEndCount the landed ones, and the tests follow these two against the game
 * clock. MakeRow builds such a row by hand, while the last test uses the real templates.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/danger/DieArea.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/DoorFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::RigidbodyType2D;

namespace {

class SpikesTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 0});
        // Falling spikes need something to land on: the tests that wait for runEndCount depend on
        // this floor.
        Node* floor = Make("Floor", {0, -3});
        AddBox(floor, {20, 1});
    }
    // A row hanging at y = 2 (model spike 0.5 wide, scale 1), sensing area below it.
    Game::SpikesGroup* MakeRow(int count, float delay, std::function<void(Game::SpikesGroup*)> setup = {}) {
        Node* n = Make("Row", {0, 2});
        // Kept inactive until every field is set, because the group builds its spikes from them
        // when it comes alive.
        n->SetActive(false);
        Node* holder = n->CreateChild("Spikes");
        Node* model = holder->CreateChild("Spike");
        model->SetLocalPosition({0, -0.2f, 0});
        model->AddComponent<Engine::SpriteRenderer>()->SetSize({0.5f, 0.5f});
        // A static body keeps the spike hanging; release turns it dynamic, which is what Falling
        // looks for.
        model->AddComponent<Engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        AddBox(model, {0.4f, 0.4f});
        model->AddComponent<Game::Spikes>();
        Node* areaNode = n->CreateChild("Area");
        auto* group = n->AddComponent<Game::SpikesGroup>();
        group->_group.Reset(holder);
        group->_warnArea.Reset(areaNode->AddComponent<Game::WarnArea>());
        group->count = count;
        group->delay = delay;
        // With the row at y = 2 the area is centred at (0, -1) and spans x from -2 to 2 and y from
        // -2.5 to 0.5. The cat starts at x = -8, well outside.
        group->rbSize = {4, 3};
        group->rbOffSet = {0, -3};
        group->players = {cat->GetComponent<Game::BasePlayer>()};
        // Runs last before activation, so a test can override any of the values above.
        if (setup) setup(group);
        n->SetActive(true);
        return group;
    }
    static bool Falling(Game::SpikesGroup* g, size_t i) {
        return g->spikesList[i]->GetBody()->BodyType() == RigidbodyType2D::Dynamic;
    }
};

TEST_F(SpikesTest, RowIsBuiltCentredFromTheModel) {
    Game::SpikesGroup* g = MakeRow(3, 0.5f);
    Step();
    ASSERT_EQ(g->spikesList.size(), 3u);
    EXPECT_EQ(g->_group->ChildCount(), 3u) << "the model is gone";
    // Three spikes 0.5 wide, centred on the holder, stand at -0.5, 0 and 0.5.
    const float xs[3] = {-0.5f, 0, 0.5f};
    for (size_t i = 0; i < 3; ++i) {
        Node* s = g->spikesList[i]->GetNode();
        EXPECT_NEAR(s->LocalPosition().x, xs[i], 1e-5);
        EXPECT_NEAR(s->LocalPosition().y, -0.2f, 1e-5);
        EXPECT_EQ(s->Name(), "Spike");
        EXPECT_TRUE(g->spikesList[i]->IsHurt()) << "a hanging spike hurts";
    }
    Game::SpikesGroup* one = MakeRow(0, 0);
    EXPECT_EQ(one->spikesList.size(), 1u) << "a count below 1 builds one spike";
}

TEST_F(SpikesTest, ListedCharacterStartsTheDropOneSpikePerDelayLeftToRight) {
    Game::SpikesGroup* g = MakeRow(3, 0.5f);
    Step();
    auto* stranger = Make("Stranger", {0, 0})->AddComponent<PassCat>();
    // The contact is handed in directly, so only the player list can be what stops the drop.
    g->_warnArea->OnTriggerEnter2D(*AddBox(stranger->GetNode(), {0.5f, 0.5f}));
    EXPECT_FALSE(g->isRun) << "a character not listed starts nothing";

    // Moves the cat to the centre of the sensing area; one physics step then reports the contact.
    cat->SetPosition(Engine::Vec2{0, -1});
    FixedSteps(1);
    ASSERT_TRUE(g->isRun);
    // The first spike also waits its delay, so releases fall at 0.5, 1.0 and 1.5 s. The checks
    // come at 0.45, 0.55, 1.05 and 1.55 s, just to either side of the first and just after the
    // others.
    StepSeconds(0.45);
    EXPECT_FALSE(Falling(g, 0));
    StepSeconds(0.1);
    EXPECT_TRUE(Falling(g, 0));
    EXPECT_FALSE(Falling(g, 1));
    StepSeconds(0.5);
    EXPECT_TRUE(Falling(g, 1));
    EXPECT_FALSE(Falling(g, 2));
    StepSeconds(0.5);
    EXPECT_TRUE(Falling(g, 2));
    EXPECT_EQ(g->runningIndex, 3);
}

TEST_F(SpikesTest, RunFallDropsWithoutACharacterAndRepeatingRowsReset) {
    Game::SpikesGroup* g = MakeRow(2, 0.1f, [](Game::SpikesGroup* s) {
        s->isRepeat = true;
        // Moves the area to x between 4 and 8, clear of both the cat and the falling spikes, so
        // RunFall alone starts the drop.
        s->rbOffSet = {6, 0};
    });
    Step();
    g->RunFall();
    // Waits at most 2 s and leaves on the very step of the second landing, so the reset time below
    // is measured from there.
    for (int i = 0; i < 240 && g->runEndCount < 2; ++i) Step();
    ASSERT_EQ(g->runEndCount, 2) << "both landed on the floor";
    EXPECT_LT(g->spikesList[0]->GetNode()->Position().y, 0);
    StepSeconds(2.9);
    EXPECT_LT(g->spikesList[0]->GetNode()->Position().y, 0) << "still waiting";
    StepSeconds(0.15);
    EXPECT_EQ(g->runEndCount, 0) << "3 s after the last landing the row resets";
    EXPECT_EQ(g->spikesList[1]->GetNode()->LocalPosition().y, -0.2f);
    // The row stays running through its reset, so the next drop needs neither a character nor
    // another RunFall.
    EXPECT_TRUE(g->isRun);
    StepSeconds(2);
    EXPECT_EQ(g->runEndCount, 2) << "and drops again";
}

TEST_F(SpikesTest, RowWithoutRepeatFadesOutAndIsDeactivated) {
    Game::SpikesGroup* g = MakeRow(1, 0, [](Game::SpikesGroup* s) { s->isRun = true; });
    // At 1.5 s the single spike has landed and is partly faded; by 1.85 s the fade is over and the
    // whole row is switched off.
    StepSeconds(1.5);
    ASSERT_EQ(g->runEndCount, 1) << "a template may start the drop running";
    auto* sprite = g->spikesList[0]->GetNode()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_LT(sprite->Alpha(), 1);
    StepSeconds(0.35);
    EXPECT_FALSE(g->GetNode()->ActiveSelf());
}

TEST_F(SpikesTest, PauseFreezesTheRowAndResumeContinuesIt) {
    Game::SpikesGroup* g = MakeRow(2, 0.5f);
    Step();
    g->RunFall();
    StepSeconds(0.6);
    ASSERT_TRUE(Falling(g, 0));
    g->PauseGame();
    // Read with no step in between: pausing must take the released spike off dynamic at once, and
    // resuming must put it back just as promptly.
    EXPECT_FALSE(Falling(g, 0));
    StepSeconds(1);
    EXPECT_FALSE(Falling(g, 1)) << "no release while paused";
    g->ResumeGame();
    EXPECT_TRUE(Falling(g, 0)) << "released spikes fall on";
    // Running time is now 1.15 s, past the second release due at 1.0 s. The paused second is left
    // out.
    StepSeconds(0.55);
    EXPECT_TRUE(Falling(g, 1));
}

TEST_F(SpikesTest, StandingRowHurtsAndSensesNothing) {
    Game::SpikesGroup* g = MakeRow(2, 0, [](Game::SpikesGroup* s) { s->_spikesType = Game::SpikesType::Static; });
    StepSeconds(0.5);
    EXPECT_FALSE(g->_warnArea->GetNode()->ActiveSelf());
    for (auto& s : g->spikesList) EXPECT_TRUE(s->IsHurt());
    // RunFall on a standing row is ignored, since its sensing area is switched off.
    g->RunFall();
    EXPECT_FALSE(g->isRun) << "a standing row has no active area";
    EXPECT_EQ(g->GetObsTag(), "spikes_group");
    EXPECT_EQ(g->spikesList[0]->GetObsTag(), "spikes");
}

TEST_F(SpikesTest, LandedSpikeMadeStaticNoLongerHurts) {
    Game::SpikesGroup* g = MakeRow(1, 0, [](Game::SpikesGroup* s) { s->rbOffSet = {6, 0}; });
    Step();
    g->RunFall();
    StepSeconds(0.5);
    Game::Spikes* s = g->spikesList[0].Get();
    ASSERT_TRUE(s->isStart);
    EXPECT_TRUE(s->IsHurt()) << "dynamic: still hurts";
    // Body type alone does not decide harm: a static spike that still hangs hurts, but one that
    // has been released and then made static does not.
    s->SetBodyType(RigidbodyType2D::Static);
    EXPECT_FALSE(s->IsHurt());
    s->GetNode()->SetActive(false);
    EXPECT_FALSE(s->isStart) << "disabling resets it";
}

TEST_F(SpikesTest, WarnAreaChoosesTheCollidersThatCount) {
    // Relies on the order of the cat's box colliders: the solid one first, the trigger second.
    auto* catSolid = cat->GetComponents<Engine::BoxCollider2D>()[0];
    auto* catTrigger = cat->GetComponents<Engine::BoxCollider2D>()[1];
    struct Case {
        int ignoreType;
        // -1 lets only solid colliders count and 1 only triggers; 0 and 5 let both through.
        bool solid, trigger;
    } cases[] = {{-1, true, false}, {1, false, true}, {0, true, true}, {5, true, true}};
    for (const Case& c : cases) {
        auto* area = Make("Area", {0, 0})->AddComponent<Game::WarnArea>();
        area->SetIgnoreType(c.ignoreType);
        int solid = 0, trigger = 0;
        area->SetOnWarnAreaBump([&](Node* other, bool enter) {
            EXPECT_EQ(other, cat);
            EXPECT_TRUE(enter);
        });
        area->OnTriggerEnter2D(*catSolid);
        // Setting a listener replaces the one before, so each counter sees only the calls made
        // after it was set.
        area->SetOnWarnAreaBump([&](Node*, bool) { ++solid; });
        area->OnTriggerEnter2D(*catSolid);
        area->SetOnWarnAreaBump([&](Node*, bool) { ++trigger; });
        // The trigger is tried on leaving rather than entering, so the filter is checked in both
        // directions.
        area->OnTriggerExit2D(*catTrigger);
        EXPECT_EQ(solid == 1, c.solid) << c.ignoreType;
        EXPECT_EQ(trigger == 1, c.trigger) << c.ignoreType;
        int contacts = 0;
        area->SetOnWarnAreaBump([&](Node*, bool) { ++contacts; });
        Engine::Collision2D hit;
        // Uses the trigger collider on purpose: even with -1, which filters triggers out above, a
        // collision has to be reported.
        hit.collider = catTrigger;
        area->OnCollisionEnter2D(hit);
        EXPECT_EQ(contacts, 1) << "solid contacts always count";
    }
    auto* quiet = Make("Quiet", {0, 0})->AddComponent<Game::WarnArea>();
    quiet->OnTriggerEnter2D(*catSolid);  // no listener: nothing happens
    EXPECT_EQ(Make("Pit", {0, 0})->AddComponent<Game::DieArea>()->GetObsTag(), "DieArea");
}

}  // namespace

namespace {

// The real templates: a standing row spaced by its spike's width, and a hanging row whose
// sensing area below it starts the drop when a listed character stands there.
TEST_F(SpikesTest, TemplatesBuildTheirRowsAndSenseBelowTheHangingOne) {
    auto* row = PlaceTemplate("SpikesRow", {3, -2.5f})->GetComponent<Game::SpikesGroup>();
    ASSERT_EQ(row->spikesList.size(), 4u);
    EXPECT_NEAR(row->spikesList[1]->GetNode()->Position().x - row->spikesList[0]->GetNode()->Position().x, 0.5f, 1e-4);
    EXPECT_FALSE(row->_warnArea->GetNode()->ActiveSelf());
    for (auto& s : row->spikesList) EXPECT_TRUE(s->IsHurt());

    Game::BasePlayer* red = cat->GetComponent<Game::BasePlayer>();
    // Hung straight above the cat, which stands at x = -8. The player list is filled in while the
    // template is placed, before the area can report anyone.
    auto* fall = PlaceTemplate("SpikesFall", {-8, 4}, [red](Node* n) {
                     n->GetComponent<Game::SpikesGroup>()->players = {red};
                 })->GetComponent<Game::SpikesGroup>();
    ASSERT_EQ(fall->spikesList.size(), 3u);
    FixedSteps(2);
    EXPECT_TRUE(fall->isRun) << "the cat stands in the area below the row";
    // The template's delay has to be short enough for all three spikes to be released in this
    // time.
    StepSeconds(0.8);
    EXPECT_EQ(fall->runningIndex, 3);
    EXPECT_LT(fall->spikesList[0]->GetNode()->Position().y, 3.5f) << "falling";
}

}  // namespace
