// The level objects that take gestures: the key door's taps and drag, the key's tap and pinch,
// a spike row's tap-out, and the scene pinch of the level root, all through real fingers.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/ISplitWoonden.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"
#include "game/play/LevelPhysics.h"
#include "tests/gestures/GestureFixture.h"

namespace Torvane::Test {
namespace {

using namespace Torvane::Engine;

// Counts its OnSplit calls rather than noting that one came, so a test can also tell when a key
// splits its crate twice.
class FakeCrate : public Component, public Game::ISplitWoonden {
public:
    int splits = 0;
    void OnSplit() override { ++splits; }
};

class ObjectGestureTest : public GestureFixture {
protected:
    // A key door at `pos`: a closed child with a solid 1 x 2 box, an open child, a pass area.
    Game::KeyDoor* MakeKeyDoor(Vec2 pos, const std::function<void(Game::KeyDoor*)>& setup) {
        Node* n = Make("KeyDoor", pos);
        // The node stays inactive until the references and settings are filled in, so that
        // activating it finds the door complete. The setup callback therefore runs last before
        // activation and may override the values set above it.
        n->SetActive(false);
        Node* closed = n->CreateChild("Close");
        closed->SetLocalPosition({0, 1, 0});
        AddBox(closed, {1, 2});
        Node* open = n->CreateChild("Open");
        auto* door = n->AddComponent<Game::KeyDoor>();
        door->_closeTf.Reset(closed);
        door->_openTf.Reset(open);
        door->_warnArea.Reset(n->CreateChild("Area")->AddComponent<Game::WarnArea>());
        door->rbSize = {0.5f, 0.5f};
        door->rbOffSet = {0, 5};
        setup(door);
        n->SetActive(true);
        Step();
        return door;
    }
    // A ZoomSplit key (0.4 units, trigger box) at `pos` locked in a crate.
    Game::KeyObs* MakeCrateKey(Vec2 pos, float maxScale, FakeCrate** crateOut) {
        // The same order as for the door: the key is inactive while it is built and is activated
        // only once its crate is assigned. The crate shares the key's position.
        Node* n = Make("Key", pos);
        n->SetActive(false);
        AddBox(n, {0.4f, 0.4f}, true);
        n->AddComponent<SpriteRenderer>()->SetSize({0.5f, 0.3f});
        auto* key = n->AddComponent<Game::KeyObs>();
        key->_keyPlayType = Game::KeyPlayType::ZoomSplit;
        key->_maxScale = maxScale;
        Node* crate = Make("Crate", pos);
        *crateOut = crate->AddComponent<FakeCrate>();
        key->_splitWoonden.Reset(crate);
        n->SetActive(true);
        Step();
        return key;
    }
    // Moves two fingers symmetrically about `c`, so the midpoint stays put while their distance
    // goes evenly from `from` to `to`. From 0.3 to 3.0 in 30 steps, each step adds 0.09 units.
    void PinchAbout(Vec2 c, float from, float to, int steps = 30) {
        Down(0, c + Vec2{from / 2, 0});
        Down(1, c - Vec2{from / 2, 0});
        for (int i = 1; i <= steps; ++i) {
            float d = from + (to - from) * i / steps;
            // Both moves are injected before the one step, so they land in the same frame; the
            // Move helper would step between them and shift the midpoint for a frame.
            Input::InjectFingerMove(0, ToScreen(c + Vec2{d / 2, 0}));
            Input::InjectFingerMove(1, ToScreen(c - Vec2{d / 2, 0}));
            Step();
        }
        Up(0, c + Vec2{to / 2, 0});
        Up(1, c - Vec2{to / 2, 0});
    }
};

TEST_F(ObjectGestureTest, KeyDoorOpensOnItsCountOfQuickTaps) {
    Game::KeyDoor* door = MakeKeyDoor({2, 0}, [](Game::KeyDoor* d) {
        d->_isClickTouch = true;
        d->_doorState = true;  // ignored: a tap door starts closed
        d->_clickCount = 3;
    });
    EXPECT_FALSE(door->_doorState);
    Tap({2, 1});
    Tap({2, 1.5f}, 0.45);  // too long: the count starts again
    Tap({2, 1});
    Tap({2, 1});
    // Only the two quick taps after the long one count. Had the first tap still counted, this
    // would be the third and the door would already be open.
    EXPECT_FALSE(door->_doorState);
    Tap({2, 0.5f});
    EXPECT_TRUE(door->_doorState);
    EXPECT_FALSE(door->_closeTf->ActiveSelf());
    EXPECT_TRUE(door->_openTf->ActiveSelf());
}

TEST_F(ObjectGestureTest, KeyDoorDragsInsideItsBoxAlongItsOwnAxes) {
    // Scale 2: the offsets (-1, 0) .. (1, 1) span world x 0..4, y 0..2.
    Game::KeyDoor* door = MakeKeyDoor({2, 0}, [](Game::KeyDoor* d) {
        d->GetNode()->SetLocalScale({2, 2, 1});
        d->_isDrag = true;
        d->_isDragLimit = true;
        d->_leftBottom = {-1, 0};
        d->_rightTop = {1, 1};
    });
    Node* n = door->GetNode();
    // The closed child's box, scaled by 2, covers world x 1..3 and y 0..4, so this point grabs the
    // door.
    Down(0, {2, 1});
    // The finger ends at (10, 5.8), far past the box, so the door must stop at the upper corner
    // (4, 2).
    for (int i = 1; i <= 8; ++i) Move(0, Vec2{2, 1} + Vec2{1.0f, 0.6f} * static_cast<float>(i));
    EXPECT_NEAR(n->Position().x, 4, 1e-3);
    EXPECT_NEAR(n->Position().y, 2, 1e-3);
    // A single jump past the opposite corner: the limit must hold for one large move as well as
    // for small ones.
    Move(0, {-6, -6});
    EXPECT_NEAR(n->Position().x, 0, 1e-3);
    EXPECT_NEAR(n->Position().y, 0, 1e-3);
    Up(0, {-6, -6});
    EXPECT_FALSE(door->_doorState) << "dragging is not tapping";
}

TEST_F(ObjectGestureTest, CrateKeySplitsOnATapOrAPinchPastItsThreshold) {
    struct Case {
        const char* name;
        float maxScale;
        bool pinch;  // else a tap
        float to;    // pinch: the fingers' final distance, from 0.3 units
        bool splits;
    };
    // The threshold is 0.85 of _maxScale. With a maximum of 1 it is 0.85, which the resting scale
    // of 1 already passes, so a tap is enough. With a maximum of 3 it is 2.55: a tap leaves the
    // scale at 1, while a pinch from 0.3 to 3.0 units is a tenfold spread and reaches it.
    const Case cases[] = {
        {"a tap, default bounds", 1, false, 0, true},
        {"a tap cannot beat 0.85 x 3", 3, false, 0, false},
        {"a wide pinch out", 3, true, 3.0f, true},
        {"a pinch in", 3, true, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCrate* crate = nullptr;
        Game::KeyObs* key = MakeCrateKey({-2, 1}, c.maxScale, &crate);
        if (c.pinch)
            PinchAbout({-2, 1}, 0.3f, c.to);
        else
            Tap({-2, 1});
        EXPECT_EQ(key->_isDone, c.splits);
        EXPECT_EQ(crate->splits, c.splits ? 1 : 0);
        if (c.splits) {
            // A freed key falls and collides: its body turns dynamic and its box, built as a
            // trigger, turns solid.
            EXPECT_EQ(key->_rigidbody2D->BodyType(), RigidbodyType2D::Dynamic);
            EXPECT_FALSE(key->GetNode()->GetComponent<BoxCollider2D>()->IsTrigger());
        }
        // Split or not, the scale stays within 1 and _maxScale. The pinch in to a third of the
        // distance must not shrink the key below 1, nor the tenfold spread take it past 3.
        float s = key->GetNode()->LocalScale().x;
        EXPECT_GE(s, 1 - 1e-5f);
        EXPECT_LE(s, c.maxScale + 1e-5f);
        // Each case builds its key and crate at the same point, so the old pair has to be gone
        // before the next tap or pinch. The step lets the destruction take effect.
        key->GetNode()->Destroy();
        crate->GetNode()->Destroy();
        Step();
    }
}

TEST_F(ObjectGestureTest, SpikeRowWithTapOutLosesTheTappedSpikeOnly) {
    Node* n = Make("Row", {0, 2});
    n->SetActive(false);
    Node* holder = n->CreateChild("Spikes");
    Node* model = holder->CreateChild("Spike");
    model->AddComponent<SpriteRenderer>()->SetSize({1, 0.5f});
    model->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    AddBox(model, {0.8f, 0.5f});
    model->AddComponent<Game::Spikes>();
    auto* group = n->AddComponent<Game::SpikesGroup>();
    group->_group.Reset(holder);
    group->_warnArea.Reset(n->CreateChild("Area")->AddComponent<Game::WarnArea>());
    group->_spikesType = Game::SpikesType::Static;
    group->count = 3;
    group->isClickOut = true;
    n->SetActive(true);
    Step();
    // Asserted, not expected, because the list is indexed below. The three entries come from the
    // single model spike and a count of 3.
    ASSERT_EQ(group->spikesList.size(), 3u);
    Vec2 middle = group->spikesList[1]->GetNode()->Position().xy();
    // Off the spike's centre but within its 0.8 x 0.5 box, whose half sizes are 0.4 and 0.25.
    Tap(middle + Vec2{0.2f, 0.1f});
    EXPECT_TRUE(group->spikesList[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(group->spikesList[1]->GetNode()->ActiveSelf());
    EXPECT_TRUE(group->spikesList[2]->GetNode()->ActiveSelf());
    Tap(group->spikesList[2]->GetNode()->Position().xy(), 0.5);
    EXPECT_TRUE(group->spikesList[2]->GetNode()->ActiveSelf()) << "a long press is no tap";
}

// Repeats the fixture's set-up with its own level instead of calling GestureFixture::SetUp, which
// would show level "g" first. TearDown is still inherited.
class SceneZoomTest : public GestureFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        Input::Reset();
        InputService::Install(*engine);
        EventSystem::Install(*engine);
        WriteLevel("z", R"({"name": "Level", "components": [{"type": "RescueGame", "isZoom": true,
            "_isZoomLimit": true, "_initScale": 1, "_minScale": 1, "_maxScale": 2}]})");
        ShowLevel("z");
    }
};

TEST_F(SceneZoomTest, PinchingTheSceneZoomsTheCameraWithinLimitsAndFreesTheWallsWhileFingersAreDown) {
    float size0 = camera->OrthographicSize();
    Vec2 c{0, 0};
    Down(0, c + Vec2{0.5f, 0});
    Down(1, c - Vec2{0.5f, 0});
    // The fingers go from 1 unit apart to 2 x (0.5 + 0.05 x 30) = 4 units. ToScreen uses the
    // camera as it is at each step, so zooming in parts them even further on screen. That is well
    // beyond a factor of 2, so the limit decides the final size.
    for (int i = 1; i <= 30; ++i) {
        Input::InjectFingerMove(0, ToScreen(Vec2{0.5f + 0.05f * i, 0}));
        Input::InjectFingerMove(1, ToScreen(Vec2{-0.5f - 0.05f * i, 0}));
        Step();
    }
    EXPECT_NEAR(camera->OrthographicSize(), size0 / 2, 1e-3) << "zoomed to the limit of 2";
    EXPECT_TRUE(wall->IsTrigger()) << "walls let the view pass while pinching";
    Up(0, {2, 0});
    EXPECT_TRUE(wall->IsTrigger()) << "one finger is still down";
    Up(1, {-2, 0});
    EXPECT_FALSE(wall->IsTrigger());
}

}  // namespace
}  // namespace Torvane::Test
