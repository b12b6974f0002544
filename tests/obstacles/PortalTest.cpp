/*
 * Checks how a linked pair of portals passes on boxes, characters and light. The fixture links In
 * at x = 0 to Out at x = 4 and gives Out its direction, speed and exit points. Tests call handlers
 * such as OnTriggerEnter2D, OnObsOut and OnShineChange themselves instead of waiting for contacts,
 * so results can be read at once. An entry goes through StartByType, and the object is carried
 * over once the mutual action comes back as AGREE.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsPortalBase.h"
#include "game/player/BasePlayer.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

class TestPortal : public Game::ObsPortalBase {
public:
    // Counts the FixSprite calls, so a test can ask for exactly one at creation.
    int sprites = 0;
    void FixSprite() override { ++sprites; }
    void OnMutualStart(Game::ObsBase* target, Game::MutualType type) override { StartByType(target, type); }
    void OnMutualCallback(Game::MutualResult r, Game::ObsBase* target) override {
        // Only an agreed action carries the object through; other results leave it where it is.
        if (r == Game::MutualResult::AGREE) OnObsEnter(target);
    }
};

class FacingPlayer : public Game::BasePlayer {
public:
    // Holds the last direction told; 0 means none has come yet.
    int facing = 0;
    void OnDirectionChange(int d) override { facing = d; }
};

// Stores whatever it is told. It starts lit and conducting, so finding it dark or non-conducting
// shows that a portal changed it.
class FakeShine : public Engine::Component, public Game::IShine {
public:
    Game::ShineType type = Game::ShineType::Default;
    float size = 0;
    bool conductive = true, on = true;
    Game::ShineType GetShineType() const override { return type; }
    void SetShineType(Game::ShineType t) override { type = t; }
    float GetLightSize() const override { return size; }
    void SetLightSize(float s) override { size = s; }
    void SetConductivity(bool c) override { conductive = c; }
    bool HasConductivity() const override { return conductive; }
    void SetLightState(bool s) override { on = s; }
    Engine::Node* GetShineNode() const override { return GetNode(); }
};

class PortalTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-6, 0});
        in = MakePortal("In", {0, 0});
        out = MakePortal("Out", {4, 0});
        // The link goes one way. A test that wants objects sent back has to set Out's target
        // itself.
        in->target.Reset(out);
        out->_outDirection = Game::OutDirection::Right;
        out->_velocity = -3;  // the sign comes from the direction
        out->startPos = {0, 0.5f};
        out->dstPos = {1, 0.5f};
        // The scale of 2 doubles the exit offsets: startPos (0, 0.5) lands at (4, 1) in the world
        // and dstPos (1, 0.5) at (6, 1).
        out->GetNode()->SetLocalScale({2, 2, 1});
    }
    TestPortal* MakePortal(const std::string& name, Engine::Vec2 pos) {
        Engine::Node* n = Make(name, pos);
        AddBox(n, {1, 1}, true);
        return n->AddComponent<TestPortal>();
    }
    TestPortal* in = nullptr;
    TestPortal* out = nullptr;
};

TEST_F(PortalTest, BoxKeepsItsVerticalSpeedAndIsNotSentBackOnce) {
    Engine::Node* boxNode = Make("Box", {-1, 0});
    auto* body = AddBody(boxNode, Engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    AddBox(boxNode, {0.5f, 0.5f});
    auto* box = boxNode->AddComponent<TaggedObs>();
    FixedSteps(1);
    body->SetVelocity({1, -2});
    // No step follows this call, so the position and velocity read below are the portal's work
    // alone, with no motion mixed in.
    in->OnTriggerEnter2D(*boxNode->GetComponent<Engine::BoxCollider2D>());
    EXPECT_NEAR(boxNode->Position().x, 4, 1e-4);
    EXPECT_NEAR(boxNode->Position().y, 1, 1e-4) << "the offset is in the portal's scaled axes";
    // The incoming 1 is replaced by the size of -3 turned to the right, giving 3, while the
    // vertical -2 is kept.
    EXPECT_NEAR(body->Velocity().x, 3, 1e-4);
    EXPECT_NEAR(body->Velocity().y, -2, 1e-4);
    // Asking uses the guard up, so these two calls depend on their order and a stray extra call
    // would change the answer.
    EXPECT_TRUE(out->IsIgnoreThisEnterMutual(box)) << "just came out here";
    EXPECT_FALSE(out->IsIgnoreThisEnterMutual(box)) << "the guard holds once";
}

TEST_F(PortalTest, CharacterFacesTheWayOutAndWalksToTheEndInAThirdOfASecond) {
    Engine::Node* n = Make("Walker", {-2, 0});
    auto* walker = n->AddComponent<FacingPlayer>();
    // Starts at the exit directly, with no passage through In. The walker is put at (4, 1) and
    // walks to (6, 1).
    out->OnObsOut(walker);
    EXPECT_EQ(walker->facing, 1);
    EXPECT_NEAR(n->Position().y, 1, 1e-4);
    StepSeconds(0.15);
    EXPECT_GT(n->Position().x, 4.1f);
    EXPECT_LT(n->Position().x, 6);
    // With the 0.15 s above this makes 0.32 s, by which the walk must have ended exactly on the
    // end point.
    StepSeconds(0.17);
    EXPECT_NEAR(n->Position().x, 6, 1e-3);
    EXPECT_NEAR(n->Position().y, 1, 1e-3);
}

TEST_F(PortalTest, ObjectAppearingInTheExitIsNotReturnedButLaterEntriesAre) {
    auto* box = Make("Thing", {0, 0})->AddComponent<TaggedObs>();
    // Out needs a way back; without it, staying at x = 4 would prove nothing about the guard.
    out->target.Reset(in);
    Engine::Node* boxNode = box->GetNode();
    auto* col = AddBox(boxNode, {0.2f, 0.2f});
    in->OnObsEnter(box);
    EXPECT_NEAR(boxNode->Position().x, 4, 1e-4);
    out->OnTriggerEnter2D(*col);
    EXPECT_NEAR(boxNode->Position().x, 4, 1e-4) << "not bounced straight back";
    out->OnTriggerEnter2D(*col);
    EXPECT_NEAR(boxNode->Position().x, 0, 1e-4) << "entering again later does send it back";
}

TEST_F(PortalTest, BeamIsSetUpAtCreationAndLightPassesToThePair) {
    Engine::Node* inBeam = Make("InBeam", {0, 0});
    auto* inShine = inBeam->AddComponent<FakeShine>();
    Engine::Node* outBeam = Make("OutBeam", {4, 0});
    auto* outShine = outBeam->AddComponent<FakeShine>();
    Engine::Node* n = Make("Lit", {0, 0});
    // The node stays inactive while the fields are filled in, so the portal finds them set when
    // activation creates it.
    n->SetActive(false);
    auto* lit = n->AddComponent<TestPortal>();
    lit->_shine.Reset(inBeam);
    lit->lightY = 3;
    lit->lightAngle = 45;
    lit->_shineType = Game::ShineType::Static;
    lit->IsConductivity = false;
    n->SetActive(true);
    EXPECT_FALSE(inShine->on);
    EXPECT_EQ(inShine->type, Game::ShineType::Static);
    EXPECT_FLOAT_EQ(inShine->size, 3);
    EXPECT_FALSE(inShine->conductive);
    EXPECT_FLOAT_EQ(inBeam->LocalRotation(), 45);
    EXPECT_EQ(lit->sprites, 1);

    out->_shine.Reset(outBeam);
    // The fake starts lit, so it is turned off first; otherwise the check that passing light turns
    // it on would hold by itself.
    outShine->on = false;
    FakeShine incoming;
    incoming.type = Game::ShineType::Kill;
    incoming.size = 7;
    in->OnShineChange(&incoming, nullptr, true);
    EXPECT_TRUE(outShine->on);
    EXPECT_EQ(outShine->type, Game::ShineType::Kill);
    EXPECT_FLOAT_EQ(outShine->size, 7);
    in->OnShineChange(&incoming, nullptr, false);
    EXPECT_FALSE(outShine->on);
    // Out now keeps the Kill left from the first pass although the incoming light is Default. The
    // beam itself must still turn on.
    out->IsConductivity = false;
    incoming.type = Game::ShineType::Default;
    in->OnShineChange(&incoming, nullptr, true);
    EXPECT_TRUE(outShine->on);
    EXPECT_EQ(outShine->type, Game::ShineType::Kill) << "a non-conducting pair keeps its own kind";
}

}  // namespace
