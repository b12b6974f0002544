// The two portal kinds from their shipped templates, carrying a cat and a box through real
// trigger contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/obstacles/catalogue/portals/DoorPortal.h"
#include "game/obstacles/catalogue/portals/HolePortal.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;

namespace {

// A solid object that notes whether a beam lights it.
class LitTarget : public Game::ObsBase {
public:
    // Overwritten by each focus callback, so it holds the latest answer: true once a beam lands on
    // the object, false again when that beam leaves.
    bool lit = false;
    std::string GetObsTag() const override { return Game::ObsConstant::Platform; }
    void OnShineFocusChange(Game::IShine*, const Engine::RaycastHit2D*, bool focus) override { lit = focus; }
};

class DoorHolePortalTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 3});
    }
    // A pair of `kind` portals: the entrance at (-4, 0), the exit at (4, 2) sending things right.
    void Pair(const std::string& kind, Game::MutualType type = Game::MutualType::Auto) {
        in = PlaceTemplate(kind, {-4, 0}, [&](Node* n) {
                 // Only the entrance takes `type`; the exit keeps the mutual type of its template,
                 // so a Passive pair asks on the entrance side.
                 n->GetComponent<Game::ObsPortalBase>()->_mutualType = type;
             })->GetComponent<Game::ObsPortalBase>();
        out = PlaceTemplate(kind, {4, 2})->GetComponent<Game::ObsPortalBase>();
        // Linked in both directions, because the tests also send the cat back through the exit.
        in->target.Reset(out);
        out->target.Reset(in);
        out->_outDirection = Game::OutDirection::Right;
        // The sign does not choose the way out, `_outDirection` does: with Right, the box test
        // expects -2.5 here to become +2.5 along x.
        out->_velocity = -2.5f;
        Step();
    }
    Node* Box(Vec2 at, Vec2 velocity) {
        Node* n = Make("Box", at);
        auto* body = AddBody(n, Engine::RigidbodyType2D::Dynamic);
        // Without gravity the vertical speed given below stays constant, so a test can compare it
        // after the trip to within 1e-3.
        body->SetGravityScale(0);
        AddBox(n, {0.4f, 0.4f});
        n->AddComponent<TaggedObs>();
        FixedSteps(1);
        body->SetVelocity(velocity);
        return n;
    }
    // Plain pointers into the nodes of the latest pair. They dangle once those nodes are
    // destroyed, until Pair() sets them again.
    Game::ObsPortalBase* in = nullptr;
    Game::ObsPortalBase* out = nullptr;
};

// Both kinds: a box keeps its vertical speed and leaves at the exit's speed; a cat appears at
// the exit, faces the way out and walks to the end point; neither bounces straight back, and
// each goes back through when it enters the exit again later.
TEST_F(DoorHolePortalTest, EachKindCarriesACatAndABoxWithTheirSpeeds) {
    for (const char* kind : {"DoorPortal", "HolePortal"}) {
        SCOPED_TRACE(kind);
        Pair(kind);
        const Vec2 exit = out->GetNode()->Position().xy();
        const Vec2 start = exit + out->startPos, end = exit + out->dstPos;

        // The box starts at (-5.5, 0.3) and needs about half a second at speed 3 to reach the
        // entrance at x = -4, by which time it has sunk to about y = 0.05.
        Node* box = Box(in->GetNode()->Position().xy() + Vec2{-1.5f, 0.3f}, {3, -0.5f});
        auto* body = box->GetComponent<Engine::Rigidbody2D>();
        // 120 steps are one second, in which the box could get no further than x = -2.5 on its
        // own. A positive x therefore proves that the portal moved it.
        for (int i = 0; i < 120 && box->Position().x < 0; ++i) Step();
        EXPECT_GT(box->Position().x, 0) << "came out of the exit";
        EXPECT_NEAR(body->Velocity().x, 2.5f, 1e-3) << "at the exit's speed, in its direction";
        EXPECT_NEAR(body->Velocity().y, -0.5f, 1e-3) << "keeping its own vertical speed";
        // Half a second at 2.5 carries the box about 1.25 units, well past the 0.5 asked for
        // below, unless the exit catches it again.
        StepSeconds(0.5);
        EXPECT_GT(box->Position().x, exit.x + 0.5f) << "not sent back from inside the exit";

        // The cat first spends a fixed step outside the entrance, so that the next placement
        // begins a fresh contact.
        cat->SetPosition(in->GetNode()->Position().xy() + Vec2{-2, 0});
        FixedSteps(1);
        cat->SetPosition(in->GetNode()->Position().xy());
        FixedSteps(2);
        // Only the height is compared, since the cat may already be walking along x from the start
        // point to the end point.
        EXPECT_NEAR(cat->Position().y, start.y, 0.05f) << "appears at the exit";
        StepSeconds(0.35);
        EXPECT_NEAR(cat->Position().x, end.x, 0.05f) << "walked to the end point";
        StepSeconds(0.3);
        EXPECT_NEAR(cat->Position().x, end.x, 0.05f) << "and stays on this side";

        cat->SetPosition(exit);
        FixedSteps(2);
        EXPECT_LT(cat->Position().x, 0) << "entering the exit later sends it back";

        // Both kinds are placed on the same two spots, so the first pair and its box have to be
        // gone, and the cat out of the way, before the next round.
        box->Destroy();
        in->GetNode()->Destroy();
        out->GetNode()->Destroy();
        cat->SetPosition(Vec2{-8, 3});
        Step();
    }
}

TEST_F(DoorHolePortalTest, PassiveDoorAsksTheSteeredCatButSwallowsAPushedBoxAtOnce) {
    Pair("DoorPortal", Game::MutualType::Passive);
    cat->SetPosition(Vec2{-4, 0});
    FixedSteps(2);
    EXPECT_TRUE(controlUi.mutualShown);
    EXPECT_NEAR(cat->Position().x, -4, 1e-3) << "waits for the press";
    Node* box = Box({-5, 1.4f}, {2, 0});  // over the waiting cat's head
    // At speed 2 the box covers one unit in these 60 steps and would only get to x = -4 unaided,
    // so here too a positive x means it was carried.
    for (int i = 0; i < 60 && box->Position().x < 0; ++i) Step();
    EXPECT_GT(box->Position().x, 0) << "the box went through unasked";
    cat->SetPosition(Vec2{-8, 3});
    FixedSteps(2);
    EXPECT_FALSE(controlUi.mutualShown) << "walking away withdraws the offer";
    cat->SetPosition(Vec2{-4, 0});
    FixedSteps(2);
    // Stands in for the player's press. No step follows before the check, so the cat must be at
    // the exit's height, y = 2, as soon as the call returns.
    gc->OnMutualCallback();
    EXPECT_NEAR(cat->Position().y, 2, 0.05f) << "pressed, it goes through";
}

TEST_F(DoorHolePortalTest, DoorShowsItsColourAndKeepsItsSpriteForAnUnknownOne) {
    auto colourOf = [&](int colour) {
        Node* n = PlaceTemplate("DoorPortal", {0, 0}, [&](Node* d) {
            // The cast lets a number outside the enum through, which is how the test gets a door
            // with colour 7.
            d->GetComponent<Game::DoorPortal>()->_Color = static_cast<Game::DoorPortalColor>(colour);
        });
        return n->GetComponent<Game::DoorPortal>()->_renderer->Sprite();
    };
    auto* door = PlaceTemplate("DoorPortal", {0, 0})->GetComponent<Game::DoorPortal>();
    EXPECT_EQ(colourOf(2), door->_sprites[2]);
    EXPECT_EQ(colourOf(7), door->_sprites[0]) << "out of range: the template's own sprite";
}

// Light that enters a portal shines out of its partner, and goes dark with it.
TEST_F(DoorHolePortalTest, LightEnteringOnePortalShinesOutOfThePair) {
    Pair("DoorPortal");
    Node* lamp = PlaceTemplate("Shine", {-7, 1});
    // The wall spans y = 1 to 5 to the right of the exit at (4, 2), so a beam leaving rightwards
    // runs into it.
    Node* wall = Make("Wall", {7, 3});
    AddBox(wall, {0.5f, 4});
    auto* target = wall->AddComponent<LitTarget>();
    // The light has to go from lamp to entrance, from there to the exit's beam and on to the wall,
    // so it gets a few steps before the check.
    Step(3);
    EXPECT_TRUE(target->lit) << "the exit's beam reaches the wall";
    auto* outBeam = out->GetShine();
    ASSERT_NE(outBeam, nullptr);
    EXPECT_TRUE(outBeam->GetShineNode()->ActiveSelf());
    // Only the lamp is switched off. The exit's beam has to follow by itself, both by telling the
    // wall and by deactivating its own node.
    lamp->GetComponent<Game::Shine>()->SetLightState(false);
    Step(3);
    EXPECT_FALSE(target->lit) << "dark again with the light that fed it";
    EXPECT_FALSE(outBeam->GetShineNode()->ActiveSelf());
}

}  // namespace
