/*
 * Sends cats, input and direct calls against the things that lock the way, and checks when each
 * lets go. Objects come from templates, with an optional callback that sets fields before they
 * start, and a walker counts for a door once it is in that door's list of players. Frames are then
 * stepped so that physics, idle timers and fades act, and the result is read from the door's
 * state, the active nodes or the level's report of a pass. The last test builds doors without
 * their parts and listens to the log as well.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/Cage.h"
#include "game/obstacles/catalogue/doors/Drawbridge.h"
#include "game/obstacles/catalogue/doors/GameNumberField.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/play/BaseRescue.h"
#include "game/player/KeyboardInput.h"
#include "tests/obstacles/DoorFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Game::BindState;

namespace {

// Keys, key doors, cages and digit locks from the real object templates.
class LocksTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 0});
    }
    // A cat that walks by its body (no gravity), with a solid box the pass areas count.
    PassCat* MakeWalker(Engine::Vec2 pos) {
        Node* n = Make("Walker", pos);
        auto* c = n->AddComponent<PassCat>();
        Engine::Rigidbody2D* body = AddBody(n, Engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0);
        // Pushing against a closed door could otherwise tip the walker over.
        body->SetFreezeRotation(true);
        AddBox(n, {0.5f, 0.8f});
        return c;
    }
};

TEST_F(LocksTest, TheClosedKeyDoorBarsTheWayUntilItsKeyIsTaken) {
    Node* doorNode = PlaceTemplate("KeyDoor", {3, 0});
    auto* door = doorNode->GetComponent<Game::KeyDoor>();
    auto* spikes = PlaceTemplate("SpikesFall", {-3, 4})->GetComponent<Game::SpikesGroup>();
    auto* key = PlaceTemplate("KeyObs", {-3, 2})->GetComponent<Game::KeyObs>();
    // The key, the door and the spikes are placed separately, so the key is linked by hand to both
    // things it sets off.
    key->_keyDoor.Reset(door);
    key->_spikesGroup.Reset(spikes);
    PassCat* cat = MakeWalker({0, 0.5f});
    door->players = {cat};
    Step();
    auto* body = cat->GetNode()->GetComponent<Engine::Rigidbody2D>();
    // At 3 units a second for 1.5 s a free walker would reach x 4.5, well past the door at 3, so
    // stopping short of 2.5 can only be the leaf's doing.
    body->SetVelocity({3, 0});
    StepSeconds(1.5);
    EXPECT_LT(cat->GetNode()->Position().x, 2.5f) << "the closed leaf stops the cat";
    EXPECT_FALSE(Root()->HasReportedPass());
    EXPECT_FALSE(spikes->isRun);

    // The key is taken by direct calls, without a cat touching it, and the checks below describe
    // the state after both.
    key->TakeKey();
    key->HideKey();
    EXPECT_FALSE(key->GetNode()->ActiveSelf());
    EXPECT_TRUE(door->_doorState);
    EXPECT_FALSE(door->_closeTf->ActiveSelf());
    EXPECT_TRUE(door->_openTf->ActiveSelf());
    EXPECT_TRUE(spikes->isRun) << "taking the key drops its spike row";
    // The leaf has taken the walker's speed, so it is pushed again: 0.6 s at 3 a second is 1.8
    // units, enough to get from the leaf into the doorway.
    body->SetVelocity({3, 0});
    StepSeconds(0.6);
    EXPECT_TRUE(Root()->HasReportedPass()) << "through the open door";
    EXPECT_GT(cat->flagShows, 0);
}

TEST_F(LocksTest, AnIdleKeyDoorOpensAfterFiveSecondsWithoutSteering) {
    struct Case {
        const char* name;
        std::function<void(Game::KeyboardInput*, bool)> act;  // at 4.9 s: true, a frame later: false
        // True where the input counts as steering and sets the idle time back to zero.
        bool restarts;
    } cases[] = {
        {"still", [](Game::KeyboardInput*, bool) {}, false},
        {"walk", [](Game::KeyboardInput* in, bool on) { in->SetX(on ? -0.2f : 0); }, true},
        {"jump", [](Game::KeyboardInput* in, bool on) { in->SetJump(on); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* door = PlaceTemplate("KeyDoor", {3, 0}, [](Node* n) {
                         n->GetComponent<Game::KeyDoor>()->_isDelayOpen = true;
                     })->GetComponent<Game::KeyDoor>();
        StepSeconds(4.9);
        c.act(input, true);
        Step();
        c.act(input, false);
        // The clock now stands at 4.95 s and one frame, still short of 5, and the next 0.1 s
        // crosses it. A case that steered began again near 4.9 s, so its door opens only during
        // the last long wait.
        StepSeconds(0.05);
        EXPECT_FALSE(door->_doorState);
        StepSeconds(0.1);
        EXPECT_EQ(door->_doorState, !c.restarts) << "5 s without steering have passed";
        StepSeconds(4.9);
        EXPECT_TRUE(door->_doorState);
        door->GetNode()->Destroy();
    }
}

TEST_F(LocksTest, CageFadesByWhatIsLeftAndFreesItsCats) {
    PassCat* cat = MakeWalker({0, 0});
    auto* cage = PlaceTemplate("Cage", {0, 0}, [&](Node* n) {
                     auto* c = n->GetComponent<Game::Cage>();
                     c->_players = {cat};
                     c->_state = BindState::CLOSE;
                 })->GetComponent<Game::Cage>();
    Engine::SpriteRenderer* art = cage->_renderer.Get();
    // Starts the fade from nothing, so that a value between the bounds below proves it is under
    // way.
    art->SetAlpha(0);
    // For a cage OPEN means that it is there: it fades in and holds its cats. CLOSE fades it out
    // and lets them go.
    cage->OnBindStateChange(BindState::OPEN);
    EXPECT_FALSE(cat->IsControl()) << "a shut cage holds its cats";
    StepSeconds(0.15);
    const float part = art->Alpha();
    EXPECT_GT(part, 0.2f);
    EXPECT_LT(part, 0.95f) << "part-way through its fade";
    cage->PauseGame();
    StepSeconds(0.5);
    EXPECT_EQ(art->Alpha(), part) << "a paused cage holds its fade";
    cage->ResumeGame();
    const float alpha = art->Alpha();
    cage->OnBindStateChange(BindState::CLOSE);
    // Fading out takes only the share that is still visible: with alpha 0.4 and a time of 0.38
    // that is 0.152 s. The two checks stand 0.03 s before and after that moment.
    StepSeconds(alpha * cage->time - 0.03);
    EXPECT_TRUE(cage->GetNode()->ActiveSelf());
    StepSeconds(0.06);
    EXPECT_FALSE(cage->GetNode()->ActiveSelf()) << "gone after alpha x 0.38 s";
    EXPECT_TRUE(cat->IsControl());
    const auto& players = Root()->_players;
    EXPECT_NE(std::find(players.begin(), players.end(), cat), players.end()) << "freed cats join the level";
}

TEST_F(LocksTest, DigitLockCountsUpAndWrapsToZero) {
    // The component sits on the child named Field, so both the callback and the lookup go through
    // Find.
    auto* field = PlaceTemplate("GameNumberField", {0, 0},
                                [](Node* n) { n->Find("Field")->GetComponent<Game::GameNumberField>()->_number = 9; })
                      ->Find("Field")
                      ->GetComponent<Game::GameNumberField>();
    EXPECT_EQ(field->_text->text, "9");
    std::vector<int> told;
    // The listener is set after the field has started with 9, so only the clicks are recorded: 9
    // wraps to 0, then 0 becomes 1.
    field->SetOnNumberChange([&](int n) { told.push_back(n); });
    field->_button->onClick.Invoke();
    field->_button->onClick.Invoke();
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
    EXPECT_EQ(field->_text->text, "1");
    EXPECT_EQ(PlaceTemplate("Drawbridge", {0, 0})->GetComponent<Game::Drawbridge>()->GetObsTag(), "Drawbridge");
}

}  // namespace

#include "engine/log/Log.h"
#include "game/obstacles/catalogue/doors/PassDoor.h"
#include "game/obstacles/catalogue/doors/ScanDoor.h"

namespace {

// A template that leaves out a required part gets a log line naming it and a level that plays
// on: such a door never lets anyone through, such a key frees itself without splitting anything.
TEST_F(LocksTest, MissingRequiredPartsAreLoggedAndNobodyPasses) {
    std::vector<std::string> lines;
    const auto receiver = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { lines.push_back(m.text); });
    PassCat* cat = MakeWalker({3, 0.5f});
    struct Case {
        std::function<Game::PassCheck*()> make;
        const char* logged;
    } cases[] = {
        {[&] {
             return Make("Pass", {3, 0})->AddComponent<Game::PassDoor>();
         },
         "no lamp"},
        {[&] {
             return Make("Key", {3, 0})->AddComponent<Game::KeyDoor>();
         },
         "no pass area"},
        {[&] {
             return Make("Scan", {3, 0})->AddComponent<Game::ScanDoor>();
         },
         "no pass area"},
    };
    for (const Case& c : cases) {
        // Two of the cases expect the same text, so a line left from the earlier one must not be
        // there to be found.
        lines.clear();
        Game::PassCheck* door = c.make();
        door->players = {cat};
        Step();
        // The text and the node's name have to appear in the same line, so that the message leads
        // to the faulty object.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.logged) != std::string::npos && l.find(door->GetNode()->Name()) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.logged;
    }
    auto* lampless = Root()->GetNode()->Find("Pass")->GetComponent<Game::PassDoor>();
    // A door made without a template has no area for the cat to enter, so the bump is reported by
    // hand.
    lampless->OnWarnAreaBumpListener(cat->GetNode(), true);
    EXPECT_FALSE(Root()->HasReportedPass()) << "a door without its lamps stays shut";
    lines.clear();
    auto* key = PlaceTemplate("KeyObs", {0, 2}, [](Node* n) {
                    n->GetComponent<Game::KeyObs>()->_keyPlayType = Game::KeyPlayType::ZoomSplit;
                })->GetComponent<Game::KeyObs>();
    // The key is set to split something by zooming but has no crate linked. It must still end as
    // done and leave its line in the log.
    key->OnZoomChange(2);
    EXPECT_TRUE(key->_isDone) << "the key frees itself";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no crate") != std::string::npos; }));
    // The receiver writes into the local `lines`, so it has to go before the test returns. The
    // checks above use EXPECT, which carries on after a failure, so this line is still reached.
    Engine::Log::RemoveReceiver(receiver);
}

}  // namespace
