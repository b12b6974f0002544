// The platforms the player or a switch moves: road pieces dragged into their zone, fading
// planks, the swinging board that a swipe cuts loose, and the shake of the phone that walks an
// object along its path. Real fingers and sensor readings, the shipped templates.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "audio/AudioManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/ground/FadePlatform.h"
#include "game/obstacles/catalogue/ground/ShakePlatform.h"
#include "game/obstacles/catalogue/ground/VariableWayPlatform.h"
#include "game/obstacles/catalogue/ground/WayPlatform.h"
#include "game/play/BaseRescue.h"
#include "tests/gestures/GestureFixture.h"

namespace Torvane::Test {
namespace {

using namespace Torvane::Engine;
using Game::BindState;

class MovedPlatformsTest : public GestureFixture {
protected:
    // A road piece at `at` whose 4 x 1 zone is centred 5 to its right, snapping to 5.5 right.
    Game::WayPlatform* Road(Vec2 at, const char* type = "WayPlatform") {
        Node* n = PlaceTemplate(type, at, [](Node* r) {
            auto* w = r->GetComponent<Game::WayPlatform>();
            w->rbOffSet = {5, 0};
            w->rbSize = {4, 1};
            w->_dstPos = {5.5f, 0};
        });
        Step();
        return n->GetComponent<Game::WayPlatform>();
    }
    static bool IsGhost(Game::WayPlatform* w) { return w->GetNode()->GetComponent<Collider2D>()->IsTrigger(); }
    // Sounds play on the silent device, under the audio manager's sound switch.
    void HearSounds(const char* clip) {
        Engine::AudioService::Install(*engine, true);
        const std::string key = std::string("Audio/") + clip + ".sfx.json";
        std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/" + key);
        content.Write(key, std::string(std::istreambuf_iterator<char>(in), {}));
        Make("Audio", {0, 0})->AddComponent<Manager::AudioManager>();
    }
};

TEST_F(MovedPlatformsTest, RoadPieceDraggedIntoItsZoneSnapsAndIsAGhostWhileHeld) {
    Game::WayPlatform* road = Road({-4, 0});
    Node* n = road->GetNode();
    Node* zone = road->_warnArea->GetNode();
    EXPECT_TRUE(zone->ActiveInHierarchy());
    EXPECT_NEAR(zone->Position().x, 1, 1e-4) << "the zone marks the place";
    Down(0, {-4, 0});
    EXPECT_TRUE(IsGhost(road)) << "a held piece lets everything through";
    for (int i = 1; i <= 10; ++i) Move(0, {-4 + 0.45f * i, 0.02f * i});
    EXPECT_NEAR(zone->Position().x, 1, 1e-4) << "the zone stays behind";
    Up(0, {0.5f, 0.2f});
    EXPECT_FALSE(IsGhost(road));
    EXPECT_TRUE(road->IsSnapping());
    Root()->StopAllState();
    const Vec2 held = n->Position().xy();
    StepSeconds(0.5);
    EXPECT_NEAR(n->Position().x, held.x, 1e-4) << "a pause holds the glide";
    Root()->RecoverAllState();
    StepSeconds(0.35);
    EXPECT_NEAR(n->Position().x, 1.5f, 1e-3);
    EXPECT_NEAR(n->Position().y, 0, 1e-3);
    // Still a road piece the finger can take.
    Down(0, {1.5f, 0});
    Move(0, {1.0f, 0});
    Move(0, {-1.0f, 0});
    Up(0, {-1.0f, 0});
    EXPECT_LT(n->Position().x, 0);
}

// A finger that lets go while the level is paused (the menu opened over a held piece) leaves the
// piece where it is until the level runs again; then it glides into place.
TEST_F(MovedPlatformsTest, RoadPieceLetGoWhileTheLevelIsPausedGlidesOnlyAfterTheResume) {
    Game::WayPlatform* road = Road({-4, 0});
    Node* n = road->GetNode();
    Down(0, {-4, 0});
    for (int i = 1; i <= 10; ++i) Move(0, {-4 + 0.5f * i, 0});
    Root()->StopAllState();
    Up(0, {1, 0});
    EXPECT_FALSE(IsGhost(road));
    StepSeconds(0.5);
    EXPECT_NEAR(n->Position().x, 1, 1e-3) << "the piece glided while the level stood still";
    Root()->RecoverAllState();
    StepSeconds(0.35);
    EXPECT_NEAR(n->Position().x, 1.5f, 1e-3);
}

// Only a release strictly inside the zone snaps: on its edge, or beyond it, the piece stays. A
// piece that glides into place is heard settling there; one that stays is silent.
TEST_F(MovedPlatformsTest, RoadPieceSnapsOnlyStrictlyInsideItsZone) {
    HearSounds("slab");
    struct Case {
        const char* what;
        Vec2 release;  // relative to the zone's centre
        bool snaps;
    } cases[] = {{"inside", {1.9f, 0.4f}, true},
                 {"on the side edge", {2, 0}, false},
                 {"on the top edge", {0, 0.5f}, false},
                 {"beyond the side", {2.1f, 0}, false},
                 {"below", {0, -0.75f}, false}};
    for (const char* type : {"WayPlatform", "VariableWayPlatform"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.what);
            Game::WayPlatform* road = Road({-4, 0}, type);
            Node* n = road->GetNode();
            const Vec3 at{1 + c.release.x, c.release.y, 0};
            n->SetLocalPosition(at);
            road->OnPointerClickChange(true);
            road->OnPointerClickChange(false);
            StepSeconds(0.2);
            EXPECT_FALSE(road->_audioSource->IsPlaying()) << "heard before it has settled";
            StepSeconds(0.2);
            EXPECT_NEAR(n->Position().x, c.snaps ? 1.5f : at.x, 1e-4);
            EXPECT_NEAR(n->Position().y, c.snaps ? 0 : at.y, 1e-4);
            EXPECT_EQ(road->_audioSource->IsPlaying(), c.snaps);
            n->Destroy();
            Step();
        }
}

TEST_F(MovedPlatformsTest, FreeRoadPieceHasNoZoneAndNeverSnaps) {
    Node* n = PlaceTemplate("WayPlatform", {-4, 0}, [](Node* r) {
        auto* w = r->GetComponent<Game::WayPlatform>();
        w->_isFixPosition = false;
        w->_isDrag = true;
    });
    Step();
    auto* road = n->GetComponent<Game::WayPlatform>();
    EXPECT_FALSE(road->_warnArea->GetNode()->ActiveInHierarchy());
    Down(0, {-4, 0});
    for (int i = 1; i <= 4; ++i) Move(0, {-4 + 0.5f * i, 0});
    Up(0, {-2, 0});
    StepSeconds(0.4);
    EXPECT_NEAR(n->Position().x, -2, 0.05f);
}

TEST_F(MovedPlatformsTest, VariableRoadPieceTakesItsSize) {
    Node* n = PlaceTemplate("VariableWayPlatform", {0, 0}, [](Node* r) {
        r->GetComponent<Game::VariableWayPlatform>()->_size = {5, 0.6f};
    });
    Step();
    EXPECT_EQ(n->GetComponent<Engine::BoxCollider2D>()->Size(), Vec2(5, 0.6f));
    EXPECT_EQ(n->GetComponent<SpriteRenderer>()->Size(), Vec2(5, 0.6f));
    EXPECT_EQ(n->GetComponent<Game::WayPlatform>()->GetObsTag(), "WayPlatform");
}

// A full fade takes `time`; one from part way only its share; a pause holds it; gone, the
// plank is switched off, and back, on again and opaque.
TEST_F(MovedPlatformsTest, FadingPlankFadesOutAndInAndPausesWithTheLevel) {
    Node* n = PlaceTemplate("FadePlatform", {0, 0}, [](Node* f) {
        auto* p = f->GetComponent<Game::FadePlatform>();
        p->time = 0.4f;
        p->platformWidth = 3;
    });
    Step();
    auto* plank = n->GetComponent<Game::FadePlatform>();
    SpriteRenderer* art = plank->_renderer.Get();
    EXPECT_EQ(art->Size().x, 3);
    EXPECT_NEAR(n->GetComponent<Engine::BoxCollider2D>()->Offset().x, 1.5f, 1e-5) << "drawn from its origin";
    EXPECT_FLOAT_EQ(art->Alpha(), 1);
    plank->OnBindStateChange(BindState::CLOSE);
    StepSeconds(0.2);
    const float half = art->Alpha();
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.9f);
    Root()->StopAllState();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(art->Alpha(), half) << "held by the pause";
    Root()->RecoverAllState();
    // The rest of the way, alpha x time, from the resume on.
    StepSeconds(half * 0.4f - 0.02f);
    EXPECT_TRUE(n->ActiveSelf());
    StepSeconds(0.04);
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_FLOAT_EQ(art->Alpha(), 0);
    plank->OnBindStateChange(BindState::CLOSE);
    EXPECT_FALSE(n->ActiveSelf()) << "the same state again changes nothing";
    plank->OnBindStateChange(BindState::OPEN);
    EXPECT_TRUE(n->ActiveSelf()) << "on again at once, fading in";
    StepSeconds(0.1);
    const float part = art->Alpha();
    EXPECT_GT(part, 0.05f);
    EXPECT_LT(part, 0.95f);
    plank->OnBindStateChange(BindState::CLOSE);  // turned back part way: gone in part x time
    StepSeconds(part * 0.4f + 0.02f);
    EXPECT_FALSE(n->ActiveSelf());
    plank->OnBindStateChange(BindState::OPEN);
    StepSeconds(0.42);
    EXPECT_FLOAT_EQ(art->Alpha(), 1);
}

TEST_F(MovedPlatformsTest, FadingPlankStartingClosedIsGoneAtOnce) {
    Node* n = PlaceTemplate("FadePlatform", {0, 0},
                            [](Node* f) { f->GetComponent<Game::FadePlatform>()->_state = BindState::CLOSE; });
    Step();
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_FLOAT_EQ(n->GetComponent<Game::FadePlatform>()->_renderer->Alpha(), 0);
}

float Angle(Node* n) {
    float a = std::fmod(n->LocalEulerAngles().z, 360.0f);
    return a > 180 ? a - 360 : a;
}

TEST_F(MovedPlatformsTest, SwingingBoardReachesThirtyDegreesInSixtyFramesAndSwingsBack) {
    Node* n = PlaceTemplate("ShakePlatform", {0, 3});
    Step();
    float reached = Angle(n);
    int frames = 1;
    while (Angle(n) < 30 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(Angle(n), 30, 1e-3);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 480; ++i) {
        Step();
        lowest = std::min(lowest, Angle(n));
        highest = std::max(highest, Angle(n));
    }
    EXPECT_NEAR(lowest, -30, 0.01f);
    EXPECT_NEAR(highest, 30, 0.01f);
    reached = Angle(n);
    Root()->StopAllState();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Angle(n), reached) << "a pause holds the swing";
    Root()->RecoverAllState();
    Step();
    EXPECT_NE(Angle(n), reached);
}

TEST_F(MovedPlatformsTest, CutBoardFallsFreeOnceAndTheRopesSwingOn) {
    Node* n = PlaceTemplate("ShakePlatform", {0, 3}, [](Node* s) {
        auto* p = s->GetComponent<Game::ShakePlatform>();
        p->_ropeLength = 4;
        p->_platformLength = 3;
    });
    Step();
    auto* swing = n->GetComponent<Game::ShakePlatform>();
    Node* board = swing->_platform->GetNode();
    EXPECT_NEAR(board->LocalPosition().y, 1.1f - 4, 1e-5);
    EXPECT_FLOAT_EQ(swing->_platform->Size().x, 3);
    // A swipe across the ropes.
    Down(0, {0, 1.5f});
    for (int i = 1; i <= 6; ++i) Move(0, {0.4f * i, 1.5f});
    Up(0, {2.4f, 1.5f});
    EXPECT_TRUE(swing->_isDone);
    EXPECT_EQ(board->Parent(), Root()->GetNode());
    EXPECT_EQ(board->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);
    const float y = board->Position().y;
    StepSeconds(0.3);
    EXPECT_LT(board->Position().y, y - 0.2f) << "it falls";
    const float angle = Angle(n);
    Step();
    EXPECT_NE(Angle(n), angle) << "the ropes swing on";
    // A second cut finds nothing to cut.
    Node* other = Make("Other", {5, 5});
    board->SetParent(other, true);
    swing->OnSwipeCallback();
    EXPECT_EQ(board->Parent(), other);
}

TEST_F(MovedPlatformsTest, SwingWithoutSplitIgnoresSwipes) {
    Node* n = PlaceTemplate("ShakePlatform", {0, 3},
                            [](Node* s) { s->GetComponent<Game::ShakePlatform>()->_isSplit = false; });
    Step();
    Down(0, {0, 1.5f});
    for (int i = 1; i <= 6; ++i) Move(0, {0.4f * i, 1.5f});
    Up(0, {2.4f, 1.5f});
    EXPECT_FALSE(n->GetComponent<Game::ShakePlatform>()->_isDone);
}

// A still phone in any pose reads 1 g, noise aside: no shake of the default strength, however
// its axes point. A jerk that departs from gravity by more than the strength walks the path:
// to the first point, a wait, the second; once only, and held by a pause.
TEST_F(MovedPlatformsTest, ShakeFiresOnADepartureFromGravityAndWalksItsPathOnce) {
    Node* n = Make("Shaken", {0, 0});
    n->SetActive(false);
    auto* obs = n->AddComponent<TaggedObs>();
    obs->_isShake = true;
    obs->_shakeEvent.speed = 0.5f;
    obs->_shakeEvent._shakeMovePosList = {{{2, 0}, 0}, {{2, 2}, 1}};
    n->SetActive(true);
    for (Vec3 still : {Vec3{0, -1, 0}, Vec3{0, 0, -1}, Vec3{0, 0, 1.03f}, Vec3{1.02f, 0, 0}, Vec3{0.6f, 0.6f, -0.55f}}) {
        Input::SetAcceleration(still);
        StepSeconds(0.1);
    }
    EXPECT_FALSE(obs->_shakeEvent._isShakeEventEnd) << "lying still is no shake";
    EXPECT_EQ(n->Position().xy(), Vec2(0, 0));

    Input::SetAcceleration({0, -1, 0});
    Input::InjectShake();
    Step(2);
    EXPECT_TRUE(obs->_shakeEvent._isShakeEventEnd);
    StepSeconds(0.5);
    EXPECT_NEAR(n->Position().x, 1, 0.05f) << "half way to the first point at 0.5 s a unit";
    Root()->StopAllState();
    StepSeconds(1);
    EXPECT_NEAR(n->Position().x, 1, 0.05f) << "a pause holds the walk";
    Root()->RecoverAllState();
    StepSeconds(0.55);
    EXPECT_NEAR(n->Position().x, 2, 1e-3);
    StepSeconds(0.9);
    EXPECT_NEAR(n->Position().y, 0, 1e-3) << "waits a second at the first point";
    StepSeconds(1.2);
    EXPECT_NEAR(n->Position().xy().y, 2, 1e-3);
    n->SetPosition(Vec2{0, 0});
    Input::InjectShake();
    StepSeconds(2);
    EXPECT_EQ(n->Position().xy(), Vec2(0, 0)) << "once per level";
}

TEST_F(MovedPlatformsTest, ShakeDepartureIsTheReadingsDistanceFromOneG) {
    struct Case {
        Vec3 reading;
        float departure;
    } cases[] = {{{0, -1, 0}, 0}, {{0, 0, 1}, 0}, {{0, -3, 0}, 2}, {{0, 0, 0}, 1}, {{3, 4, 0}, 4}};
    for (const Case& c : cases) EXPECT_NEAR(Game::ShakeEvent::Departure(c.reading), c.departure, 1e-5);
}

}  // namespace
}  // namespace Torvane::Test
