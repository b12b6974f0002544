/*
 * Checks when a door or level exit lets the cats win. Most tests build a door asleep, set it up,
 * wake it, and then hand it enter and leave reports directly, reading the result from the cats'
 * flags, the door's list of cats inside and the level's reported pass. The lamp tests add the
 * switching of the pass area, and one of them has the physics find the cat instead. A reported
 * pass stays for the rest of a test, so checks for "not yet won" must come before the winning
 * step.
 */
#include <gtest/gtest.h>

#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/doors/DoorLight.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/PassDoor.h"
#include "game/obstacles/catalogue/doors/ScanDoor.h"
#include "game/levels/guide/Next.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/DoorFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Game::BindState;

namespace {

// Three cats of different colours stand at x = -5, away from the door at x = 3. They get no
// collider here, so what a door learns about them comes from Report.
class PassCheckTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 0});
        red = MakeCat("RedCat", Game::CatColor::Red);
        blue = MakeCat("BlueCat", Game::CatColor::Blue);
        green = MakeCat("GreenCat", Game::CatColor::Green);
    }
    PassCat* MakeCat(const std::string& name, Game::CatColor color) {
        auto* c = Make(name, {-5, 0})->AddComponent<PassCat>();
        c->color = color;
        return c;
    }
    // A door of type D with its pass area, built inactive, set up by `setup`, then woken.
    template <class D, class F>
    D* MakeDoor(F setup) {
        // The door stays inactive until its area, its box sizes and the caller's settings are in
        // place, because it takes them over when it wakes. A setting made after SetActive(true)
        // could come too late.
        Node* n = Make("Door", {3, 0});
        n->SetActive(false);
        Node* areaNode = n->CreateChild("Area");
        auto* area = areaNode->AddComponent<Game::WarnArea>();
        auto* door = n->AddComponent<D>();
        door->_warnArea.Reset(area);
        // The negative width is deliberate input: the box is expected to come out as (2, 3).
        door->rbSize = {-2, 3};
        door->rbOffSet = {1, 1.5f};
        setup(door);
        n->SetActive(true);
        return door;
    }
    // Stands in for the pass area by calling its listener, so a report arrives even while the area
    // is not sensing.
    template <class D>
    void Report(D* door, PassCat* cat, bool enter) {
        door->OnWarnAreaBumpListener(cat->GetNode(), enter);
    }
    // Reads the level root, not the door, so it covers the whole way from a report to the level's
    // pass.
    bool Won() { return Root()->HasReportedPass(); }

    PassCat *red = nullptr, *blue = nullptr, *green = nullptr;
};

TEST_F(PassCheckTest, TwoListedCatsMustBothBeInside) {
    auto* door = MakeDoor<Game::KeyDoor>([&](Game::KeyDoor* d) {
        d->players = {red, blue};
        d->_doorState = true;
    });
    auto* box = door->_warnArea->GetBox();
    EXPECT_EQ(box->Size(), (Engine::Vec2{2, 3})) << "sizes are taken as absolute values";
    EXPECT_EQ(box->Offset(), (Engine::Vec2{1, 1.5f}));

    Report(door, red, true);
    EXPECT_TRUE(red->flag);
    EXPECT_FALSE(Won());
    // Leaving takes red out of the count again, so blue coming in next makes one of two, not two
    // of two.
    Report(door, red, false);
    EXPECT_FALSE(red->flag);
    Report(door, blue, true);
    EXPECT_FALSE(Won()) << "the first cat left before the second came";
    Report(door, red, true);
    // The repeated entry must not add a second record, or one cat could stand in for two.
    Report(door, red, true);
    EXPECT_TRUE(Won());
    EXPECT_EQ(door->playerIn.size(), 2u) << "a cat entering twice counts once";
}

// Entering and leaving are treated differently: an entry is checked against the list, while a
// leave hides the flag without that check.
TEST_F(PassCheckTest, UnlistedCatsAreNotCountedButLoseTheirFlag) {
    auto* door = MakeDoor<Game::KeyDoor>([&](Game::KeyDoor* d) { d->players = {red}; });
    Report(door, blue, true);
    EXPECT_EQ(blue->flagShows, 0);
    EXPECT_TRUE(door->playerIn.empty());
    Report(door, blue, false);
    EXPECT_EQ(blue->flagHides, 1) << "leaving hides the flag of any cat";
    // This node has no player component, so there is nothing to count even though the report
    // itself arrives.
    door->OnWarnAreaBumpListener(Make("Stone", {0, 0}), true);
    EXPECT_TRUE(door->playerIn.empty()) << "objects without a player are ignored";
    EXPECT_FALSE(Won());
    // The list now holds red and blue. Blue alone was ignored before and is now one of two; red
    // completes the pair.
    door->AddTarget(blue);
    Report(door, blue, true);
    EXPECT_FALSE(Won()) << "a copy added at run time is one more cat to bring";
    Report(door, red, true);
    EXPECT_TRUE(Won());
}

TEST_F(PassCheckTest, AnyPassNeedsTheExperimentWhenItIsTested) {
    struct Case {
        bool any, abTest, wins;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        auto* door = MakeDoor<Game::KeyDoor>([&](Game::KeyDoor* d) {
            d->players = {red, blue};
            d->_isAnyPass = c.any;
            d->_isAnyPassAbTest = c.abTest;
        });
        Report(door, red, true);
        EXPECT_EQ(Won(), c.wins) << c.any << c.abTest;
        if (Won()) break;  // a won level stays won
        door->GetNode()->Destroy();
    }
}

// An empty list must not count as "everybody is inside", neither on a report nor when CheckPass is
// called directly, even with any-pass switched on.
TEST_F(PassCheckTest, DoorWithoutListedCatsNeverWins) {
    auto* door = MakeDoor<Game::KeyDoor>([&](Game::KeyDoor* d) { d->_isAnyPass = true; });
    Report(door, red, true);
    door->CheckPass();
    EXPECT_FALSE(Won());
}

TEST_F(PassCheckTest, ScanDoorCountsOnlyCatsOfItsColour) {
    auto* door = MakeDoor<Game::ScanDoor>([&](Game::ScanDoor* d) {
        d->players = {red, blue, green};
        // With any-pass on, a single counted cat is enough to win, so the absence of a win after
        // red and green shows that neither was counted although both are listed.
        d->_isAnyPass = true;
        d->_doorColor = Game::ScanDoorColor::Blue;
    });
    EXPECT_FALSE(door->IsSameColor(red));
    EXPECT_TRUE(door->IsSameColor(blue));
    EXPECT_FALSE(door->IsSameColor(green));
    Report(door, red, true);
    Report(door, green, true);
    EXPECT_EQ(red->flagShows + green->flagShows, 0);
    EXPECT_FALSE(Won());
    Report(door, blue, true);
    EXPECT_TRUE(blue->flag);
    EXPECT_TRUE(Won());
}

// The two colour enums are separate types, so the pairs are spelled out. Each door colour is tried
// against all three cats, which checks the mismatches as well as the match.
TEST_F(PassCheckTest, ScanDoorPairsColoursByName) {
    const std::pair<Game::ScanDoorColor, Game::CatColor> pairs[] = {
        {Game::ScanDoorColor::Red, Game::CatColor::Red},
        {Game::ScanDoorColor::Green, Game::CatColor::Green},
        {Game::ScanDoorColor::Blue, Game::CatColor::Blue},
    };
    for (const auto& [doorColor, catColor] : pairs) {
        const Game::ScanDoorColor color = doorColor;  // a lambda may not capture a structured binding under clang 14
        auto* door = MakeDoor<Game::ScanDoor>([&](Game::ScanDoor* d) { d->_doorColor = color; });
        for (PassCat* cat : {red, blue, green})
            EXPECT_EQ(door->IsSameColor(cat), cat->color == catColor) << static_cast<int>(doorColor);
        // A null cat matches no colour and must not be dereferenced.
        EXPECT_FALSE(door->IsSameColor(nullptr));
        door->GetNode()->Destroy();
    }
}

// Derives from the pass fixture to reuse its cats, MakeDoor and Report; the tests written for the
// base are not run again.
class PassDoorTest : public PassCheckTest {
protected:
    // A lamp with its own renderer. The order of _sprites matters, because the colour picks the
    // entry: red, yellow, blue, green. An unlit lamp shows "dark" instead.
    Game::DoorLight* Lamp(Node* door, const std::string& name) {
        Node* n = door->CreateChild(name);
        auto* lamp = n->AddComponent<Game::DoorLight>();
        auto* r = n->AddComponent<Engine::SpriteRenderer>();
        lamp->_renderer.Reset(r);
        lamp->_defaultSprite = "dark";
        lamp->_sprites = {"red", "yellow", "blue", "green"};
        return lamp;
    }
};

TEST_F(PassDoorTest, AreaSensesOnlyWhileAllThreeLampsAreLit) {
    Game::DoorLight* lamps[3] = {};
    auto* door = MakeDoor<Game::PassDoor>([&](Game::PassDoor* d) {
        // The lamps are made inside the setup, while the door still sleeps, so that they are
        // linked before it wakes and passes on colours and states.
        for (int i = 0; i < 3; ++i) lamps[i] = Lamp(d->GetNode(), "Lamp" + std::to_string(i));
        d->_doorLight1.Reset(lamps[0]);
        d->_doorLight2.Reset(lamps[1]);
        d->_doorLight3.Reset(lamps[2]);
        d->_Color_1 = Game::DoorLightColor::Yellow;
        d->_Color_3 = Game::DoorLightColor::Green;
        // Only the first two lamps are opened. The third has its colour but stays dark until it is
        // switched on below.
        d->_state_1 = d->_state_2 = BindState::OPEN;
        d->players = {red};
    });
    EXPECT_EQ(lamps[0]->_renderer->Sprite(), "yellow");
    EXPECT_EQ(lamps[2]->_renderer->Sprite(), "dark");
    EXPECT_FALSE(door->IsOpenDoor());
    EXPECT_FALSE(door->_warnArea->IsSensing()) << "two lamps lit: the area is off";
    // Report goes past the area, so this checks that the door itself also refuses a cat while a
    // lamp is out.
    Report(door, red, true);
    EXPECT_FALSE(red->flag) << "the flag says the door is closed";
    EXPECT_FALSE(Won());
    // Red is taken out again, so that the win at the end comes from a fresh entry.
    Report(door, red, false);

    lamps[2]->OnBindStateChange(BindState::OPEN);
    EXPECT_EQ(lamps[2]->_renderer->Sprite(), "green");
    EXPECT_TRUE(door->_warnArea->IsSensing()) << "the third lamp opens the door";
    // All three lamps are needed at any moment: putting out one that was lit earlier is enough to
    // stop the sensing.
    lamps[1]->OnBindStateChange(BindState::CLOSE);
    EXPECT_FALSE(door->_warnArea->IsSensing()) << "a switch can close it again";
    lamps[1]->OnBindStateChange(BindState::OPEN);
    Report(door, red, true);
    EXPECT_TRUE(red->flag);
    EXPECT_TRUE(Won());
}

TEST_F(PassDoorTest, CatStandingInsideIsReportedWhenTheLastLampLights) {
    Game::DoorLight* lamps[3] = {};
    // The level's own cat is used here because it has a body and colliders, which the physics
    // needs to find it.
    Node* catNode = cat;
    MakeDoor<Game::PassDoor>([&](Game::PassDoor* d) {
        for (int i = 0; i < 3; ++i) lamps[i] = Lamp(d->GetNode(), "Lamp" + std::to_string(i));
        d->_doorLight1.Reset(lamps[0]);
        d->_doorLight2.Reset(lamps[1]);
        d->_doorLight3.Reset(lamps[2]);
        d->_state_1 = d->_state_2 = BindState::OPEN;
        d->players = {catNode->GetComponent<Game::BasePlayer>()};
        d->_warnArea->SetIgnoreType(-1);
    });
    // The pass box is centred at (3 + 1, 1.5) with size (2, 3), so it covers x 3 to 5 and y 0 to
    // 3; the cat now stands inside it.
    catNode->SetPosition(Engine::Vec2{4, 0.5f});
    FixedSteps(3);
    EXPECT_FALSE(Won());
    // The cat does not move after this, so the win depends on the area finding a cat that was
    // already there when it was switched on.
    lamps[2]->OnBindStateChange(BindState::OPEN);
    FixedSteps(3);
    EXPECT_TRUE(Won());
}

TEST_F(PassDoorTest, LampIgnoresItsOwnStateAndUnknownColours) {
    Node* n = Make("Lone", {0, 0});
    Game::DoorLight* lamp = Lamp(n, "Lamp");
    int heard = 0;
    lamp->SetOnDoorLightChange([&](Game::DoorLight*, BindState) { ++heard; });
    // The lamp is already closed, so this is no change and the listener must not be called.
    lamp->OnBindStateChange(BindState::CLOSE);
    EXPECT_EQ(heard, 0);
    // The value 7 lies past the four entries of _sprites, so it must not be used as an index. The
    // change of state is still announced.
    lamp->_Color = static_cast<Game::DoorLightColor>(7);
    lamp->OnBindStateChange(BindState::OPEN);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(lamp->_renderer->Sprite(), "") << "a colour outside 0..3 leaves the sprite";
}

// The level exit: two listed cats, counted once each, with their flags; a condition of its own
// can hold it shut; any-pass lets the first one out.
TEST_F(PassCheckTest, NextCountsItsCatsAndAsksItsCondition) {
    bool canPass = false;
    auto* exit = MakeDoor<Game::Next>([&](Game::Next* d) { d->players = {red, blue}; });
    EXPECT_EQ(exit->GetObsTag(), "Next");
    // The callback reads canPass by reference, so the later assignment changes its answer without
    // setting it again.
    exit->SetOnCanPassCallback([&] { return canPass; });
    Report(exit, red, true);
    Report(exit, red, true);
    EXPECT_TRUE(red->flag);
    EXPECT_FALSE(Won()) << "one of two";
    Report(exit, green, true);
    EXPECT_FALSE(green->flag) << "an unlisted cat shows no flag";
    Report(exit, blue, true);
    EXPECT_FALSE(Won()) << "both inside, but the exit's condition says no";
    // Changing canPass tells the exit nothing. Blue leaves and enters again so that a new report
    // makes the exit ask once more.
    Report(exit, blue, false);
    EXPECT_FALSE(blue->flag);
    canPass = true;
    Report(exit, blue, true);
    EXPECT_TRUE(Won());
}

TEST_F(PassCheckTest, NextWithAnyPassLetsOneOut) {
    auto* exit = MakeDoor<Game::Next>([&](Game::Next* d) {
        d->players = {red, blue};
        d->_isAnyPass = true;
    });
    // Blue is second in the list, so any-pass does not depend on who is listed first.
    Report(exit, blue, true);
    EXPECT_TRUE(Won());
}

// The pass box hangs off the exit along its axes: an exit turned half over carries its box to
// the other side of it.
TEST_F(PassCheckTest, NextTurnedOverCarriesItsBoxAcross) {
    auto* exit = MakeDoor<Game::Next>([&](Game::Next* d) {
        d->players = {red};
        d->rbOffSet = {4, 0};
        d->rbSize = {1, 1};
    });
    auto* box = exit->_warnArea->GetBox();
    // The exit is at x = 3 and the box offset is 4, which gives 7; after the half turn the offset
    // points the other way and gives 3 - 4 = -1.
    EXPECT_NEAR(box->Bounds().center.x, 7, 1e-4);
    exit->GetNode()->SetLocalRotation(180);
    Step(3);  // the box follows at the next physics step
    EXPECT_NEAR(box->Bounds().center.x, -1, 1e-4);
}

}  // namespace
