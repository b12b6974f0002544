/*
 * Exercises how level objects react to contact, from a single interaction through to a level-wide
 * pause. The interaction tests mostly call the enter and exit handlers by hand, with the cat's or
 * a box's collider, and then compare counters, flags and the button's visibility; one test moves
 * the cat through real physics steps instead. Further tests cover contact listeners, a switch
 * passing its state to bound targets, the level root stopping its objects, and mass and friction
 * reaching the physics body.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/obstacles/ObsSwitchBase.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::BoxCollider2D;
using Engine::Collision2D;
using Game::MutualType;

namespace {

class MutualProtocolTest : public ObsFixture {
protected:
    // The base fixture and the cat level must come first, since the collider lookups need a cat.
    // The cat stands at x = -3, away from the lever at the origin, so contacts come from the
    // tests. Index 0 must be the cat's solid box and index 1 its trigger box; swapping them would
    // invert what the Passive tests check.
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-3, 0});
        catSolid = cat->GetComponents<BoxCollider2D>()[0];
        catTrigger = cat->GetComponents<BoxCollider2D>()[1];
        Engine::Node* n = Make("Lever", {0, 0});
        AddBox(n, {1, 1}, true);
        obs = n->AddComponent<TestMutual>();
    }
    // Fills in only the other collider, so a handler given this contact has no meaningful contact
    // points or velocity to read.
    Collision2D Contact(Engine::Collider2D* other) {
        Collision2D c;
        c.collider = other;
        return c;
    }
    BoxCollider2D* catSolid = nullptr;
    BoxCollider2D* catTrigger = nullptr;
    TestMutual* obs = nullptr;
};

TEST_F(MutualProtocolTest, PassiveObjectOffersTheButtonOnlyToTheCatsTriggerCollider) {
    obs->_mutualType = MutualType::Passive;
    obs->OnTriggerEnter2D(*catSolid);
    obs->OnCollisionEnter2D(Contact(catSolid));
    EXPECT_EQ(obs->starts, 0) << "the cat's body alone never starts an interaction";
    EXPECT_FALSE(controlUi.mutualShown);

    obs->OnTriggerEnter2D(*catTrigger);
    EXPECT_EQ(obs->starts, 1);
    EXPECT_TRUE(controlUi.mutualShown);
    EXPECT_FALSE(obs->IsMutualed) << "nothing happens before the button is pressed";
    // Stands in for the button press. Entering only counts a start; the interaction is completed
    // here, which is why IsMutualed is still false just before.
    gc->OnMutualCallback();
    EXPECT_TRUE(obs->IsMutualed);
    EXPECT_EQ(obs->callbacks, 1);

    obs->OnTriggerExit2D(*catSolid);
    EXPECT_TRUE(controlUi.mutualShown) << "a solid collider leaving does not count";
    obs->OnTriggerExit2D(*catTrigger);
    EXPECT_FALSE(controlUi.mutualShown) << "leaving withdraws the button";
}

TEST_F(MutualProtocolTest, EndsReachListenerAndRootOnceUnlessRepeating) {
    Engine::Node* boxNode = Make("Box", {0, 0});
    AddBox(boxNode, {1, 1});
    auto* box = boxNode->AddComponent<TaggedObs>();
    int heard = 0;
    Game::ObsBase* first = nullptr;
    // The listener holds references to locals of this test, so it may only fire while the body
    // runs. The post-increment keeps the object from the first call only.
    obs->SetOnMutualListener([&](Game::MutualResult r, Game::ObsBase* t) {
        EXPECT_EQ(r, Game::MutualResult::AGREE);
        if (!heard++) first = t;
    });
    obs->IsRepeat = false;
    obs->OnCollisionEnter2D(Contact(boxNode->GetComponent<BoxCollider2D>()));
    EXPECT_EQ(heard, 1) << "Auto ends at once for any level object";
    EXPECT_EQ(first, box);
    obs->OnCollisionEnter2D(Contact(boxNode->GetComponent<BoxCollider2D>()));
    obs->OnTriggerEnter2D(*catTrigger);
    EXPECT_EQ(obs->starts, 1) << "a one-time object does nothing on later entries";

    // Only the flag changes, and the same object starts again: the count goes from 1 to 2 although
    // it has already finished once.
    obs->IsRepeat = true;
    obs->OnTriggerEnter2D(*catTrigger);
    EXPECT_EQ(obs->starts, 2);
    Root()->SetCanMutual(false);
    obs->OnTriggerEnter2D(*catTrigger);
    obs->OnTriggerExit2D(*catTrigger);
    EXPECT_EQ(obs->starts, 2) << "the level root can forbid interactions";
    EXPECT_EQ(obs->exits, 0);
    Engine::Node* bare = Make("Bare", {0, 0});
    // Interactions are allowed again before the bare box enters, so the unchanged count can only
    // come from its lack of a level object.
    Root()->SetCanMutual(true);
    obs->OnTriggerEnter2D(*AddBox(bare, {1, 1}));
    EXPECT_EQ(obs->starts, 2) << "colliders without a level object are ignored";
}

TEST_F(MutualProtocolTest, CatWalkingThroughThePhysicsWorldTriggersOnce) {
    obs->_mutualType = MutualType::Passive;
    // A step of 0.25 is exact in binary, so the loop visits 25 positions from -3 to 3 inclusive,
    // with one physics step at each.
    for (float x = -3; x <= 3; x += 0.25f) {
        cat->SetPosition(Engine::Vec2{x, 0});
        FixedSteps(1);
    }
    EXPECT_EQ(obs->starts, 1) << "its trigger box enters once; its body is ignored";
    EXPECT_GE(obs->exits, 1);
    EXPECT_FALSE(controlUi.mutualShown);
}

TEST_F(MutualProtocolTest, ContactListenerHearsOnlyLevelObjects) {
    Engine::Node* n = Make("Watcher", {0, 0});
    auto* watcher = n->AddComponent<TaggedObs>();
    std::vector<std::pair<Game::ObsBase*, bool>> heard;
    watcher->SetOnCollider2DState([&](Game::ObsBase* o, bool enter) { heard.emplace_back(o, enter); });
    Engine::Node* bare = Make("Bare", {0, 0});
    watcher->OnTriggerEnter2D(*AddBox(bare, {1, 1}));
    watcher->OnTriggerEnter2D(*catTrigger);
    // Enter arrives through the trigger handler and exit through the collision handler, showing
    // that both routes feed the one listener. The bare box before them leaves no entry, hence two
    // in all.
    watcher->OnCollisionExit2D(Contact(catSolid));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(static_cast<Game::ObsBase*>(cat->GetComponent<Game::BasePlayer>()), true));
    EXPECT_FALSE(heard[1].second);
}

class LampStub : public Game::ObsBindBase {
public:
    // Must be set before the lamp is told anything, because the override dereferences it
    // unchecked.
    std::vector<Game::BindState>* log = nullptr;
    void OnBindStateChange(Game::BindState s) override { log->push_back(s); }
};

class SwitchStub : public Game::ObsSwitchBase {
public:
    void OnMutualStart(Game::ObsBase*, MutualType) override {}
};

TEST_F(MutualProtocolTest, SwitchTellsItsTargetsInOrderAndSkipsEmptyOnes) {
    std::vector<Game::BindState> log;
    auto* sw = Make("Switch", {0, 0})->AddComponent<SwitchStub>();
    EXPECT_EQ(sw->GetMutualType(), MutualType::Auto);
    EXPECT_TRUE(sw->IsRepeat);
    auto* a = Make("A", {0, 0})->AddComponent<LampStub>();
    a->log = &log;
    Engine::Node* gone = Make("Gone", {0, 0});
    // This lamp never gets a log, so telling it would dereference null. It is destroyed below,
    // before the switch notifies anyone, and the null target after it tests the other empty case.
    sw->AddBindTarget(gone->AddComponent<LampStub>());
    sw->AddBindTarget(nullptr);
    sw->AddBindTarget(a);
    gone->Destroy();
    Step();
    bool told = false;
    sw->SetSwitchStateChange([&](bool open) { told = open; });
    // Three calls but two log entries: open is recorded once although two calls carry it. The
    // final close reaches the lamp without resetting the listener's flag, so told stays true.
    sw->FixBindTargetsState(true);
    sw->OnSwitchStateChange(true);
    sw->FixBindTargetsState(false);
    EXPECT_EQ(log, (std::vector<Game::BindState>{Game::BindState::OPEN, Game::BindState::CLOSE}));
    EXPECT_TRUE(told);
}

class ObsPauseTest : public ObsFixture {};

TEST_F(ObsPauseTest, RootPausesItsObjectsWhoseFrameHookStillRuns) {
    WriteLevel("p", R"({"name": "Level", "components": [{"type": "RescueGame"}],
      "children": [{"name": "Red", "components": [{"type": "FakeCat"}]},
                   {"name": "Ticker", "components": [{"type": "TaggedObs", "tag": "Fan"}]}]})");
    ShowLevel("p");
    auto* ticker = Level("Ticker")->GetComponent<TaggedObs>();
    EXPECT_EQ(ticker->GetObsTag(), "Fan");
    Root()->StopAllState();
    EXPECT_FALSE(ticker->isPlaying());
    // Frames may already have run while the level was shown, so the check is relative to this
    // count.
    const int before = ticker->updates;
    Step(3);
    EXPECT_EQ(ticker->updates, before + 3);
    Root()->RecoverAllState();
    EXPECT_TRUE(ticker->isPlaying());
}

TEST_F(MutualProtocolTest, ZeroMassBecomesATinyMass) {
    Engine::Node* n = Make("Light", {0, 2});
    AddBody(n, Engine::RigidbodyType2D::Dynamic);
    AddBox(n, {1, 1});
    auto* rb = n->AddComponent<Game::ObsRigidbodyBase>();
    EXPECT_FLOAT_EQ(n->GetComponent<Engine::Rigidbody2D>()->Mass(), 1000) << "template default";
    rb->SetMass(0);
    // The getter returns the mass as it was set, while the body receives 0.0001 in place of zero.
    EXPECT_FLOAT_EQ(rb->GetMass(), 0);
    EXPECT_FLOAT_EQ(rb->GetBody()->Mass(), 0.0001f);
    rb->SetFriction(0.7f);
    EXPECT_FLOAT_EQ(n->GetComponent<BoxCollider2D>()->Friction(), 0.7f);
    EXPECT_FLOAT_EQ(rb->GetBody()->SharedMaterial().bounciness, 0);
}

}  // namespace
