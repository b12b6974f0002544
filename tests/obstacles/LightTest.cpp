/*
 * Checks how beams travel, end, reflect and switch things, by placing real light components among
 * solids that count what they are told. The fixture's helpers build beams, solids and mirrors; a
 * test then runs physics so that colliders are in place, steps frames so that beams cast, and
 * reads beam lengths, lit counts or which outgoing beams are awake. Several checks follow a call
 * with no step between, which proves that the change travels within that call. The headlight tests
 * reuse the fixture but drive a lamp directly, through its bind state and a covering finger.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/catalogue/light/AdjustMirrorCell.h"
#include "game/obstacles/catalogue/light/Headlight.h"
#include "game/obstacles/catalogue/light/LensCell.h"
#include "game/obstacles/catalogue/light/PhotosensitiveSwitch.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/obstacles/catalogue/light/WoodenMirror.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;

namespace {

// A solid thing that counts the light it is told about.
class LitCounter : public Game::ObsBase {
public:
    // The tag decides whether light stops here: in the tests below Wall, WoodenBox and Cat end a
    // beam, while Tin lets it through.
    std::string tag = Game::ObsConstant::Wall;
    // These count changes, not calls. Told true, true, false, the object ends with lit 1 and
    // darkened 1, so a beam that flickers shows up as a higher number.
    int lit = 0, darkened = 0;
    bool focus = false;
    Game::ShineType lastType = Game::ShineType::Default;
    std::string GetObsTag() const override { return tag; }
    // The old `focus` is compared before it is overwritten, otherwise no change would be seen.
    // `shine` may be null, and `lastType` then keeps the kind seen before.
    void OnShineFocusChange(Game::IShine* shine, const Engine::RaycastHit2D*, bool f) override {
        if (f && !focus) ++lit;
        if (!f && focus) ++darkened;
        focus = f;
        if (shine) lastType = shine->GetShineType();
    }
};

// Keeps the whole history of states instead of the last one, so a repeated notice is caught as
// well as a wrong one.
class Bound : public Game::ObsBindBase {
public:
    std::vector<Game::BindState> states;
    void OnBindStateChange(Game::BindState s) override { states.push_back(s); }
};

class LightTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        // The cat is put low on the left, out of the way of the beams.
        ShowCatLevel({-8, -4});
    }
    // A beam at `pos` aimed `angle` degrees, built asleep and woken once set up.
    Game::Shine* Beam(const std::string& name, Vec2 pos, float angle, bool on = true) {
        Node* n = Make(name, pos);
        n->SetActive(false);
        n->SetLocalRotation(angle);
        auto* s = n->AddComponent<Game::Shine>();
        // Set before the node wakes, so a beam made with `on` false starts dark and the test picks
        // the moment to light it with SetLightState.
        s->hasLight = on;
        n->SetActive(true);
        return s;
    }
    LitCounter* Solid(const std::string& name, Vec2 pos, Vec2 size, const char* tag = Game::ObsConstant::Wall) {
        Node* n = Make(name, pos);
        AddBox(n, size);
        auto* c = n->AddComponent<LitCounter>();
        c->tag = tag;
        return c;
    }
    // A 45-degree mirror face at `pos` whose outgoing beam leaves at `outAngle`.
    Game::AdjustMirrorCell* MirrorCell(const std::string& name, Vec2 pos, float faceAngle, float outAngle) {
        Node* n = Make(name, pos);
        n->SetLocalRotation(faceAngle);
        AddBox(n, {0.8f, 0.1f});
        // The outgoing beam gets a node of its own instead of hanging under the turned mirror, so
        // `faceAngle` is not added to `outAngle`.
        Game::Shine* out = Beam(name, pos, outAngle, false);
        auto* cell = n->AddComponent<Game::AdjustMirrorCell>();
        cell->_shine.Reset(out);
        // The outgoing beam starts within the mirror's own box. Without this entry it would end on
        // the mirror at once, as a beam starting inside a solid does.
        out->ignoreObs.emplace_back(cell);
        // The cell is added to a node that is already active, before its links exist, so its
        // start-up is run by hand once they are set.
        cell->OnObsAwake();
        return cell;
    }
};

TEST_F(LightTest, BeamPassesWhatIsNotSolidAndEndsOnTheWall) {
    Game::Shine* beam = Beam("Beam", {0, 0}, 0);
    Solid("Can", {2, 0}, {0.5f, 0.5f}, Game::ObsConstant::Tin);
    LitCounter* wall = Solid("Wall", {5, 0}, {1, 4});
    FixedSteps(1);
    Step();
    // The wall is 1 wide and centred on 5, so its near face is at 4.5. A beam stopped by the can
    // would measure 1.75.
    EXPECT_NEAR(beam->GetLightLength(), 4.5f, 1e-3) << "the visible beam ends on the wall's face";
    EXPECT_TRUE(wall->focus);
    wall->GetNode()->SetActive(false);
    Step();
    // 368.64 + 116.64 = 485.28, whose root is about 22.03, the same range that `maxRayX` holds.
    EXPECT_NEAR(beam->GetLightLength(), std::sqrt(19.2f * 19.2f + 10.8f * 10.8f), 1e-3)
        << "nothing in the way: the screen's diagonal";
    EXPECT_NEAR(beam->maxRayX, 22.03f, 0.01f);
}

TEST_F(LightTest, BoxBlocksTheBeamOnceAndFreesItAgain) {
    Beam("Beam", {0, 0}, 0);
    LitCounter* target = Solid("Target", {6, 0}, {1, 1});
    FixedSteps(1);
    Step();
    ASSERT_TRUE(target->focus);
    // The box spans 2.5 to 3.5 and so stands between the beam's start and the target's face at
    // 5.5.
    LitCounter* box = Solid("Box", {3, 0}, {1, 1}, Game::ObsConstant::WoodenBox);
    FixedSteps(2);
    EXPECT_FALSE(target->focus);
    EXPECT_EQ(target->darkened, 1) << "told once, however many frames the box stays";
    EXPECT_TRUE(box->focus);
    // At height 5 the box spans 4.5 to 5.5, clear of the beam at 0. The target is then lit for the
    // second time, the first being before the box came.
    box->GetNode()->SetPosition(Vec2{3, 5});
    FixedSteps(2);
    EXPECT_TRUE(target->focus);
    EXPECT_EQ(target->lit, 2);
    EXPECT_FALSE(box->focus);
    EXPECT_EQ(box->darkened, 1);
}

TEST_F(LightTest, ChainOfTenMirrorsSettlesInTheFrameItChanges) {
    // A staircase: right, up, right, up... Built last mirror first, the worst order for beams that
    // each wait for their own turn.
    std::vector<Game::AdjustMirrorCell*> cells(10);
    for (int i = 9; i >= 0; --i) {
        // Integer division pairs the mirrors: 0 is at (0, 0), 1 at (0, 1.5), 2 at (1.5, 1.5), and
        // so on to 9 at (6, 7.5), which sends its light right onto the end piece.
        const float step = static_cast<float>(i / 2) * 1.5f;
        const bool up = i % 2 == 0;  // hit going right, leaves up; else hit going up, leaves right
        cells[static_cast<size_t>(i)] = MirrorCell(std::string(1, static_cast<char>('A' + i)),
                                                   {step, up ? step : step + 1.5f}, 45, up ? 90 : 0);
    }
    LitCounter* end = Solid("End", {9, 7.5f}, {0.5f, 3});
    Game::Shine* source = Beam("Source", {-2, 0}, 0, false);
    FixedSteps(1);
    // No step follows before the checks, so all ten links have to light up inside this one call.
    source->SetLightState(true);
    for (auto* c : cells) EXPECT_TRUE(c->_shine->GetNode()->ActiveSelf()) << c->GetNode()->Name();
    EXPECT_TRUE(end->focus) << "the light is through at once";
    // Each link leaves from where it was hit, along its own angle.
    Game::Shine* first = cells[0]->_shine.Get();
    EXPECT_NEAR(first->GetNode()->Position().y, 0, 0.06f);
    EXPECT_NEAR(first->GetNode()->Rotation(), 90, 1e-3);
    // Half the 0.1 thickness of a 45-degree face measures 0.05 x 1.414 = 0.0707 along an axis. The
    // source's light lands at x -0.0707, and straight above that point the next mirror's lower
    // face lies 0.1414 under its centre at 1.5, which leaves 1.36.
    EXPECT_NEAR(first->GetLightLength(), 1.36f, 0.02f) << "up to the next mirror's face";

    Solid("Box", {-1, 0}, {0.4f, 0.4f}, Game::ObsConstant::WoodenBox);
    FixedSteps(1);
    Step();
    EXPECT_FALSE(end->focus) << "a block at the source darkens the whole chain within a frame";
    for (auto* c : cells) EXPECT_FALSE(c->_shine->GetNode()->ActiveSelf());
    // Exactly one notice: the end piece must not flicker while the links go out one after another.
    EXPECT_EQ(end->darkened, 1);
}

TEST_F(LightTest, MirrorsLightingEachOtherInALoopStayBounded) {
    // Two faces sending the light back and forth: each beam casts a few times a frame at most.
    Game::AdjustMirrorCell* a = MirrorCell("A", {0, 0}, 45, 0);
    Game::AdjustMirrorCell* b = MirrorCell("B", {3, 0}, 45, 180);
    Game::Shine* source = Beam("Source", {0, -2}, 90, false);
    FixedSteps(1);
    source->SetLightState(true);
    // No number of casts is asserted. Mirrors that relit each other without end would show as
    // these frames never finishing.
    StepSeconds(0.2);
    EXPECT_TRUE(a->_shine->GetNode()->ActiveSelf());
    EXPECT_TRUE(b->_shine->GetNode()->ActiveSelf());
}

TEST_F(LightTest, BeamStartingInsideASolidLightsIt) {
    // The physics engine reports no hit on a shape that holds a ray's start.
    LitCounter* inside = Solid("Cat", {0, 0}, {1, 1}, Game::ObsConstant::Cat);
    LitCounter* wall = Solid("Wall", {4, 0}, {1, 4});
    Game::Shine* beam = Beam("Beam", {0, 0}, 0);
    FixedSteps(1);
    Step();
    EXPECT_TRUE(inside->focus);
    EXPECT_FALSE(wall->focus);
    EXPECT_LT(beam->GetLightLength(), 0.05f);
    // The emitter's own parts are passed, even when the beam starts in them.
    beam->ignoreObs.emplace_back(inside);
    // One more frame is enough for the new entry to count; the beam does not have to be switched
    // off and on.
    Step();
    EXPECT_FALSE(inside->focus);
    EXPECT_TRUE(wall->focus);
}

TEST_F(LightTest, LightLeavesOnceWhenSwitchedOffDeactivatedOrDestroyed) {
    LitCounter* wall = Solid("Wall", {4, 0}, {1, 4});
    Game::Shine* beam = Beam("Beam", {0, 0}, 0);
    FixedSteps(1);
    Step();
    // The wall must be told by SetLightState itself, since no frame runs before the check.
    beam->SetLightState(false);
    EXPECT_EQ(wall->darkened, 1);
    beam->SetLightState(true);
    EXPECT_TRUE(wall->focus) << "lit again at once";
    beam->GetNode()->SetActive(false);
    EXPECT_EQ(wall->darkened, 2) << "deactivated by other means";
    beam->GetNode()->SetActive(true);
    Step();
    // The lit object goes first: the beam holds it weakly and its notice finds nobody to tell.
    wall->GetNode()->Destroy();
    Step(2);
    EXPECT_FALSE(beam->lastObs);
    // With nothing left to hit, the beam goes back to its full range.
    EXPECT_NEAR(beam->GetLightLength(), beam->maxRayX, 1e-4);
    // Nothing is checked afterwards: the beam only has to go quietly although the object it last
    // lit is already destroyed.
    beam->GetNode()->Destroy();
    Step();
}

TEST_F(LightTest, LensTurnsLightOnItsGlassIntoItsOwnKind) {
    Node* glass = Make("Glass", {2, 0});
    AddBox(glass, {0.3f, 1});
    Game::Shine* out = Beam("LensBeam", {2, 0}, 0, false);
    // The kind belongs to the outgoing beam, and with IsConductivity off the lamp's ordinary kind
    // must not replace it.
    out->_shineType = Game::ShineType::Kill;
    out->IsConductivity = false;
    auto* cell = glass->AddComponent<Game::LensCell>();
    cell->_shine.Reset(out);
    out->ignoreObs.emplace_back(cell);
    cell->OnObsAwake();
    // The wall stands behind the glass on the lamp's own line, so the kind it saw last tells which
    // of the two beams reached it.
    LitCounter* wall = Solid("Wall", {6, 0}, {1, 4});
    Beam("Lamp", {0, 0}, 0);
    FixedSteps(1);
    Step();
    EXPECT_TRUE(out->GetNode()->ActiveSelf());
    EXPECT_TRUE(wall->focus);
    EXPECT_EQ(wall->lastType, Game::ShineType::Kill) << "ordinary light leaves a killing beam";
}

TEST_F(LightTest, PhotosensitiveSwitchFlipsOncePerChangeAndOnlyForOrdinaryLight) {
    Node* n = Make("Switch", {4, 0});
    n->SetActive(false);
    AddBox(n, {0.6f, 0.6f});
    auto* sw = n->AddComponent<Game::PhotosensitiveSwitch>();
    auto* door = Make("Door", {8, 0})->AddComponent<Bound>();
    // The target is bound while the switch still sleeps, so it also receives the state sent on
    // waking.
    sw->AddBindTarget(door);
    n->SetActive(true);
    ASSERT_EQ(door->states, std::vector<Game::BindState>{Game::BindState::OPEN}) << "dark at the start: open";
    // The two beams run at 0.1 and -0.1, both within the switch's half height of 0.3, so only
    // their kind tells them apart.
    Game::Shine* kill = Beam("Kill", {0, 0.1f}, 0, false);
    kill->SetShineType(Game::ShineType::Kill);
    FixedSteps(1);
    kill->SetLightState(true);
    StepSeconds(0.1);
    EXPECT_EQ(door->states.size(), 1u) << "killing light never switches it";
    kill->SetLightState(false);
    Game::Shine* lamp = Beam("Lamp", {0, -0.1f}, 0);
    StepSeconds(0.2);
    EXPECT_EQ(door->states, (std::vector<Game::BindState>{Game::BindState::OPEN, Game::BindState::CLOSE}))
        << "lit: its targets close, once however long the light stays";
    lamp->SetLightState(false);
    sw->IsFlip = false;
    EXPECT_EQ(door->states.back(), Game::BindState::OPEN);
    lamp->SetLightState(true);
    EXPECT_EQ(door->states.back(), Game::BindState::OPEN) << "not flipped: lit opens";
    // The four entries are OPEN on waking, CLOSE when lit, OPEN when dark again, and OPEN when lit
    // unflipped. The last repeats the state before it, so the switch reports a change of light
    // even if the state it sends stays the same.
    EXPECT_EQ(door->states.size(), 4u);
}

TEST_F(LightTest, WoodenMirrorReflectsFromItsGlassOnlyAndRightsItself) {
    Node* n = PlaceTemplate("WoodenMirror", {0, 0});
    auto* block = n->GetComponent<Game::WoodenMirror>();
    // The block has no floor here, so without this it would fall out of the beams' line.
    n->GetComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    LitCounter* ceiling = Solid("Ceiling", {0, 4}, {8, 0.5f});
    Game::Shine* fromLeft = Beam("Left", {-3, 0}, 0);
    FixedSteps(1);
    Step();
    EXPECT_TRUE(block->_shine->GetNode()->ActiveSelf());
    EXPECT_TRUE(ceiling->focus) << "light from the left goes up";
    fromLeft->SetLightState(false);
    EXPECT_FALSE(ceiling->focus);
    Beam("Right", {3, 0}, 180);
    Step();
    EXPECT_FALSE(block->_shine->GetNode()->ActiveSelf()) << "the wooden back stops it";

    n->SetRotation(30);
    FixedSteps(2);
    EXPECT_NEAR(n->Rotation(), 0, 1e-3) << "tipped 30 degrees, it rights itself";
    // The limit for righting lies somewhere between the two angles tried, 8 and 30 degrees; the
    // test does not pin it down.
    n->SetRotation(8);
    FixedSteps(2);
    EXPECT_NEAR(n->Rotation(), 8, 1e-2) << "a small tilt stays";
}

// Builds lamps whose beam hangs under a turning head, so that turning the head turns the light.
class HeadlightTest : public LightTest {
protected:
    Game::Headlight* Lamp(Game::HeadlightType type, float from, float to, Game::BindState state) {
        Node* n = Make("Lamp", {0, 0});
        n->SetActive(false);
        AddBox(n, {1, 1}, true);
        Node* head = n->CreateChild("Head");
        Game::Shine* beam = nullptr;
        {
            Node* b = head->CreateChild("Beam");
            beam = b->AddComponent<Game::Shine>();
        }
        auto* lamp = n->AddComponent<Game::Headlight>();
        lamp->_angleTf.Reset(head);
        // The links and settings are complete before the node wakes, because a lamp that starts
        // OPEN is expected to be lit as soon as it is built.
        lamp->_shine.Reset(beam);
        lamp->_headlightType = type;
        lamp->initAngel = from;
        lamp->targetAngle = to;
        lamp->time = 1;
        lamp->_state = state;
        lamp->_clickHideLight = true;
        n->SetActive(true);
        return lamp;
    }
    // The inner fmod keeps the sign of `a`, so 360 is added and the outer one folds the sum back
    // into 0 up to, but not including, 360. For -10 that gives -10, 350, 350; for 370 it gives 10,
    // 370, 10.
    static float Wrapped(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(HeadlightTest, TurnsTakeTheirTimeTheShortWayRound) {
    struct Case {
        float from, to;
    };
    // The head's angle may be read back as 0..360: -10 is 350.
    for (const Case c : {Case{-10, -40}, Case{0, 45}, Case{-30, 30}, Case{350, 20}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Game::Headlight* lamp = Lamp(Game::HeadlightType::Angle, c.from, c.to, Game::BindState::CLOSE);
        Node* head = lamp->_angleTf.Get();
        // Starting from 350, a turn by plain subtraction to -40 would cover 390 degrees instead of
        // 30.
        head->SetLocalRotation(Wrapped(c.from));
        lamp->OnBindStateChange(Game::BindState::OPEN);
        StepSeconds(0.5);
        // From 350 to 20 the short way is 30 degrees through zero, so after half the time the head
        // should stand near 5, with 15 left to go.
        EXPECT_NEAR(std::fabs(Game::Headlight::ShortestAngle(head->LocalRotation(), c.to)),
                    std::fabs(Game::Headlight::ShortestAngle(c.from, c.to)) / 2, 1.5f)
            << "half way after half the time";
        // The two waits add up to 1.05 s for a turn of 1 s, which leaves room for rounding to
        // whole frames.
        StepSeconds(0.55);
        EXPECT_NEAR(Game::Headlight::ShortestAngle(head->LocalRotation(), c.to), 0, 1e-3);
        lamp->OnBindStateChange(Game::BindState::CLOSE);
        StepSeconds(1.05);
        EXPECT_NEAR(Game::Headlight::ShortestAngle(head->LocalRotation(), c.from), 0, 1e-3) << "and back in time";
        lamp->GetNode()->Destroy();
        Step();
    }
}

// Two conditions decide the beam: the lamp is switched on and no finger covers it. Either may
// change while the other holds, so a release has to go by the current state and cannot simply
// restore what was there before the press.
TEST_F(HeadlightTest, FingerCoversTheLampAndReleaseKeepsASwitchedOffLampDark) {
    Game::Headlight* lamp = Lamp(Game::HeadlightType::Light, 0, 0, Game::BindState::OPEN);
    Node* beam = lamp->_shine->GetNode();
    ASSERT_TRUE(beam->ActiveSelf());
    lamp->OnCover(true);
    EXPECT_FALSE(beam->ActiveSelf());
    lamp->OnCover(false);
    EXPECT_TRUE(beam->ActiveSelf());
    lamp->OnCover(true);
    lamp->OnBindStateChange(Game::BindState::CLOSE);
    lamp->OnCover(false);
    EXPECT_FALSE(beam->ActiveSelf()) << "switched off while held: the release brings nothing back";
    lamp->OnCover(true);
    lamp->OnBindStateChange(Game::BindState::OPEN);
    EXPECT_FALSE(beam->ActiveSelf()) << "switched on while held: still covered";
    lamp->OnCover(false);
    EXPECT_TRUE(beam->ActiveSelf());
}

}  // namespace
