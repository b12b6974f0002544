/*
 * Checks the ground pieces placed from their templates: art that follows the saved floor style,
 * the one-way ledge, and the edge wall that slides the scene. A style change is saved and then
 * announced through ResConfig, and the placed pieces react as its listeners. The physical tests
 * give a body a velocity, let the simulation run, and read where the body or the scene root ends
 * up. The root is shared by the cases of the wall test, so its position and slide limits are set
 * anew for each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/UIData.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogue/ResConfig.h"
#include "game/obstacles/catalogue/ground/FloorStyleArt.h"
#include "game/obstacles/catalogue/ground/OneWayPlatform.h"
#include "game/obstacles/catalogue/ground/Platform.h"
#include "game/obstacles/catalogue/ground/Wall.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::RigidbodyType2D;

namespace {

class GroundTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        ShowCatLevel({-8, 0});
    }
    Node* Place(const std::string& name, Engine::Vec2 pos) { return PlaceTemplate(name, pos); }
    // Saves first and announces second, so that a listener which reads the saved style when told
    // finds the new one.
    static void SaveFloorStyle(int style) {
        database::UIData::SaveGameFloorType(style);
        Config::ResConfig::OnGameFloorTypeChange();
    }
};

TEST_F(GroundTest, GroundAndBackdropFollowTheFloorStyle) {
    // Taken before anything is placed, so the checks count just the two listeners added here,
    // whatever else is already registered.
    const size_t listeners = Config::ResConfig::ListenerCount();
    Node* ground = Place("Ground", {0, -3});
    Node* backdrop = Place("Backdrop", {0, 0});
    auto* platform = ground->GetComponent<Game::Platform>();
    auto* art = backdrop->GetComponent<Game::FloorStyleArt>();
    ASSERT_TRUE(platform && art);
    ASSERT_EQ(platform->_spriteShapes.size(), 5u) << "one look per floor style";
    ASSERT_EQ(art->_sprites.size(), 5u);
    EXPECT_EQ(platform->GetObsTag(), "Platform");
    EXPECT_EQ(Config::ResConfig::ListenerCount(), listeners + 2);
    for (int style : {0, 3, 4}) {
        SaveFloorStyle(style);
        EXPECT_EQ(platform->_shapeController->Sprite(), platform->_spriteShapes[static_cast<size_t>(style)]);
        EXPECT_EQ(art->_renderer->Sprite(), art->_sprites[static_cast<size_t>(style)]);
    }
    const std::string shown = platform->_shapeController->Sprite();
    // Leaves entries 0 and 1, which makes style 2 the first index past the end.
    platform->_spriteShapes.resize(2);
    SaveFloorStyle(2);
    EXPECT_EQ(platform->_shapeController->Sprite(), shown) << "a style without an entry keeps the art";
    ground->Destroy();
    backdrop->Destroy();
    // The count is read after a step, once the destroyed nodes have had a chance to go.
    Step();
    EXPECT_EQ(Config::ResConfig::ListenerCount(), listeners) << "destroyed art no longer listens";
}

TEST_F(GroundTest, OneWayLedgeLetsABodyUpThroughAndCarriesItFromAbove) {
    Node* ledge = Place("PlatformOneWay3", {3, 0});
    EXPECT_EQ(ledge->GetComponent<Game::OneWayPlatform>()->GetObsTag(), "OneWayPlatform");
    EXPECT_TRUE(ledge->GetComponent<Engine::Collider2D>()->OneWay());
    Node* ball = Make("Ball", {3, -1.5f});
    Engine::Rigidbody2D* body = AddBody(ball, RigidbodyType2D::Dynamic);
    AddBox(ball, {0.4f, 0.4f});
    Step();
    // The ball starts at y = -1.5, below the ledge. At speed 9 it can rise at most 2.25 units in
    // the quarter second that follows, enough to clear y = 0.3.
    body->SetVelocity({0, 9});
    StepSeconds(0.25);
    EXPECT_GT(ball->Position().y, 0.3f) << "jumped up through the ledge";
    StepSeconds(1.5);
    // The ball's box is 0.4 high, so resting on a ledge whose top is at y = 0 puts its centre at
    // 0.2.
    EXPECT_NEAR(ball->Position().y, 0.2f, 0.05f) << "and landed on it from above";
}

TEST_F(GroundTest, ACatRunningIntoAnEdgeWallSlidesTheSceneTowardIt) {
    struct Case {
        float wallX, speed;
        bool cat;
        // A wall on the right draws the root to `_sceneRightX` (-4), one on the left to
        // `_sceneLeftX` (4). A box hitting the wall leaves it at 0.
        float expectRootX;  // where the slide heads
    } cases[] = {{6, 5, true, -4}, {-6, -5, true, 4}, {6, 5, false, 0}};
    for (const Case& c : cases) {
        // The case before may have left the root slid to one side, which would spoil the final
        // position of this one.
        Root()->GetNode()->SetLocalPosition({0, 0, 0});
        Root()->_isSceneMove = true;
        Root()->_sceneLeftX = 4;
        Root()->_sceneRightX = -4;
        Node* wall = Place("Wall", {c.wallX, 0});
        // Starts 0.4 seconds of travel short of the wall: for the wall at 6 and speed 5 that is x
        // = 4, for the mirrored case x = -4.
        auto* runner = Make("Runner", {c.wallX - c.speed * 0.4f, 0})->AddComponent<TaggedObs>();
        runner->tag = c.cat ? "Cat" : "wooden_box";
        Engine::Rigidbody2D* body = AddBody(runner->GetNode(), RigidbodyType2D::Dynamic);
        body->SetGravityScale(0);
        AddBox(runner->GetNode(), {0.5f, 0.5f});
        Step();
        body->SetVelocity({c.speed, 0});
        StepSeconds(1);
        // Compares the distance between the two instead of a fixed x, because the scene may
        // already be sliding.
        EXPECT_LT(std::fabs(runner->GetNode()->Position().x - wall->Position().x), 0.9f) << "the wall stops it";
        StepSeconds(4);
        EXPECT_NEAR(Root()->GetNode()->LocalPosition().x, c.expectRootX, 0.05f) << c.wallX << " cat " << c.cat;
        wall->Destroy();
        runner->GetNode()->Destroy();
        Step();
    }
}

TEST_F(GroundTest, FixWallColliderLetsEverythingThroughAndBack) {
    auto* wall = Place("Wall", {0, 0})->GetComponent<Game::Wall>();
    auto* box = wall->GetNode()->GetComponent<Engine::Collider2D>();
    // True turns the collider into a trigger, which reports contacts but blocks nothing; false
    // makes it solid again.
    wall->FixWallCollider(true);
    EXPECT_TRUE(box->IsTrigger());
    wall->FixWallCollider(false);
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_EQ(wall->GetObsTag(), "Wall");
}

}  // namespace
