/*
 * Checks how a player character responds to movement, jump and touch input inside a running level.
 * Each test shows a level with its own component settings, sets the input fields or calls a
 * gesture callback directly, steps game time and reads back velocity, contacts or nodes. Showing
 * another level replaces the character, so tests that loop over cases get a fresh one each time
 * round. Several expected numbers follow from a run speed of 5, a take-off speed of 6 and gravity
 * of 9.8.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/play/PlayerFlagBean.h"
#include "game/player/PlayerTouchEvent.h"
#include "tests/player/PlayerFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;

namespace {

class BasePlayerTest : public PlayerFixture {
protected:
    // Take-offs while the jump input stays as the panel leaves it, over `seconds`.
    int JumpsHeld(double seconds) {
        input->IsJump = true;
        // Measured as a difference, so a second call in the same level counts its own jumps and
        // not the earlier ones.
        const int before = player->jumps;
        StepSeconds(seconds);
        return player->jumps - before;
    }
};

// A jump at speed 6 lasts about 2 * 6 / 9.8 = 1.22 s, so the 2 s window leaves time for a second
// take-off if the press were not used up.
TEST_F(BasePlayerTest, HeldJumpCountsOnceUnlessJumpsContinue) {
    ShowPlayerLevel();
    EXPECT_EQ(JumpsHeld(2), 1) << "one take-off for one press";
    EXPECT_FALSE(input->IsJump) << "the press is used up";
    EXPECT_EQ(JumpsHeld(2), 1) << "pressing again jumps again";
}

TEST_F(BasePlayerTest, ContinuousJumpJumpsAgainAtEveryLanding) {
    // The panel's jump button, and the keyboard's Space, each held down.
    Engine::InputService::Install(*engine);
    // Both sources must give the same repeated jumps, but they are held differently: the button is
    // a flag on the input component, the key is injected into the global input state.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "Space held" : "button held");
        ShowPlayerLevel(R"("_isContinuousJump": true)");
        const float y0 = player->GetNode()->Position().y;
        if (key)
            Engine::Input::InjectKeyDown(Engine::KeyCode::Space);
        else
            input->IsJump = true;
        float top = y0;
        int landings = 0;
        bool airborne = false;
        // Three seconds is 360 frames. Two flights of about 1.22 s end near 2.45 s, which is why
        // at least two landings are expected.
        for (int i = 0; i < 3 * 120; ++i) {
            Step();
            top = std::max(top, player->GetNode()->Position().y);
            // Remembers that the character has left the ground, so the grounded frames before the
            // first take-off don't count and each flight gives one landing.
            if (!player->isGrounded()) airborne = true;
            if (airborne && player->isGrounded()) {
                ++landings;
                airborne = false;
            }
        }
        if (key) Engine::Input::InjectKeyUp(Engine::KeyCode::Space);
        // In the Space pass the test leaves the flag alone, so it must read false; in the button
        // pass it must still be true.
        EXPECT_EQ(input->IsJump, !key) << "a held button stays held";
        EXPECT_GE(landings, 2);
        // v^2 / 2g with the default take-off speed of 6.
        EXPECT_NEAR(top - y0, 6.0f * 6.0f / (2 * 9.8f), 0.25f);
        Step();
        input->IsJump = false;
    }
    // Injected key state is global and would otherwise carry over into the next test.
    Engine::Input::Reset();
}

// After 0.1 s the character has dropped only about 0.05 units, so the press surely comes in the
// air. The whole fall of about 3 units takes some 0.78 s, well inside the later 1.5 s wait.
TEST_F(BasePlayerTest, JumpPressedInTheAirIsDropped) {
    ShowPlayerLevel("", "Platform", {3, 3});
    StepSeconds(0.1);
    ASSERT_FALSE(player->isGrounded());
    input->IsJump = true;
    Step();
    EXPECT_FALSE(input->IsJump) << "the press was read";
    StepSeconds(1.5);
    ASSERT_TRUE(player->isGrounded());
    EXPECT_EQ(player->jumps, 0) << "not kept for the landing";
    EXPECT_NEAR(Velocity().y, 0, 0.05f);
}

TEST_F(BasePlayerTest, OnlyTheSignOfTheInputCounts) {
    for (float x : {0.2f, 1.0f, -0.2f, -1.0f}) {
        ShowPlayerLevel();
        input->X = x;
        StepSeconds(0.3);
        // Friction takes a little off between the frames that set the speed.
        EXPECT_NEAR(Velocity().x, std::copysign(5.0f, x), 0.2f) << "input " << x;
        input->X = 0;
        Step();
        // Compared exactly, since stopping must set the speed to zero and not merely slow the
        // character down.
        EXPECT_EQ(Velocity().x, 0) << "releasing stops in the same frame, input " << x;
    }
}

TEST_F(BasePlayerTest, StartingIsSmoothedOverTheSmoothingTime) {
    ShowPlayerLevel(R"("m_MovementSmoothing": 0.1)");
    input->X = 1;
    // This is 6 frames. A quarter of the full speed 5 is about 1.3, and the bounds around it are
    // wide enough to allow for friction and frame steps while still ruling out an instant start.
    StepSeconds(0.05);
    EXPECT_GT(Velocity().x, 0.5f);
    EXPECT_LT(Velocity().x, 3.5f) << "half the smoothing time gives about a quarter of the speed";
    StepSeconds(0.5);
    // A slower spring wins back less of what friction takes between frames.
    EXPECT_GT(Velocity().x, 4);
    EXPECT_LE(Velocity().x, 5);
}

TEST_F(BasePlayerTest, AirSpeedRulesOffTheGround) {
    ShowPlayerLevel(R"("airSpeed": 2)", "Platform", {3, 4});
    input->X = 1;
    // Starting at height 4, the character falls only about 0.2 units in this time, so it is still
    // airborne. With no ground friction the tolerance can be tight.
    StepSeconds(0.2);
    ASSERT_FALSE(player->isGrounded());
    EXPECT_NEAR(Velocity().x, 2, 1e-3);
}

TEST_F(BasePlayerTest, StaticBodyStaysButStillReports) {
    ShowPlayerLevel();
    player->GetBody()->SetBodyType(Engine::RigidbodyType2D::Static);
    const Vec2 start = player->GetNode()->Position().xy();
    input->X = 1;
    input->IsJump = true;
    StepSeconds(0.5);
    // Run reports must keep coming while the position stays exactly the same, so input handling
    // may not return early for a static body.
    EXPECT_EQ(player->GetNode()->Position().xy(), start);
    EXPECT_GT(player->runs, 0);
    EXPECT_EQ(player->_playerControlState, Game::PlayerControlState::Static);
}

TEST_F(BasePlayerTest, TiltedCharacterIsSetUprightNextFrame) {
    ShowPlayerLevel();
    player->GetNode()->SetRotation(30);
    Step();
    EXPECT_EQ(player->GetNode()->Rotation(), 0);
}

TEST_F(BasePlayerTest, MaterialFollowsGroundAndMotion) {
    struct Case {
        const char* floorTag;
        float x;
        bool airborne;
        float friction;  // 0.9 grip, 0 slide
    };
    // Platforms grip whether the character stands or runs, a wooden box grips only a standing one,
    // and in the air the character slides even over a platform.
    const Case cases[] = {
        {"Platform", 0, false, 0.9f},   {"Platform", 1, false, 0.9f},   {"OneWayPlatform", 1, false, 0.9f},
        {"wooden_box", 0, false, 0.9f}, {"wooden_box", 1, false, 0.0f}, {"Default", 1, false, 0.0f},
        {"Platform", 0, true, 0.0f},
    };
    for (const Case& c : cases) {
        ShowPlayerLevel("", c.floorTag, {3, c.airborne ? 3.0f : 0.0f});
        input->X = c.x;
        // Three frames are enough for the material to be updated, yet far too few for a character
        // at height 3 to land.
        Step(3);
        EXPECT_FLOAT_EQ(player->GetBody()->SharedMaterial().friction, c.friction)
            << c.floorTag << " x " << c.x << (c.airborne ? " in the air" : "");
        input->X = 0;
    }
}

TEST_F(BasePlayerTest, ContactSidesAreClassified) {
    // A touch ability gives the character a large touch box of its own, which the side probes
    // must see through.
    for (const char* settings : {"", R"("_isCopy": true)", R"("isZoom": true)", R"("isDump": true)"}) {
        SCOPED_TRACE(settings);
        ShowPlayerLevel(settings, "Platform", {3, 1});
        StepSeconds(0.5);
        ASSERT_FALSE(player->sides.empty());
        EXPECT_EQ(player->sides.back(), Game::CollisionDirection::Bottom) << "landing on the floor";
        EXPECT_TRUE(Util::ObsUtil::IsColliderBottom(player->GetNode(), Level("Floor"))) << "the floor is below";

        // The wall's right face is at x = 2.2, 0.8 left of the starting x = 3. At speed 5 that
        // takes at most 0.16 s, so contact falls within the half second.
        Node* wall = Make("Wall", {1.7f, 1});
        AddBox(wall, {1, 2});
        input->X = -1;
        StepSeconds(0.5);
        EXPECT_EQ(player->sides.back(), Game::CollisionDirection::Left);
        input->X = 0;

        // Placed over the character's present x, since walking to the wall has moved it. The box
        // must fall on its head to be reported as a top contact.
        Node* box = Make("Box", {player->GetNode()->Position().x, 2.5f});
        AddBox(box, {0.5f, 0.5f});
        AddBody(box, Engine::RigidbodyType2D::Dynamic);
        StepSeconds(1);
        EXPECT_EQ(player->sides.back(), Game::CollisionDirection::Top);
    }
}

TEST_F(BasePlayerTest, LongPressCopiesOnceToTheRightWithoutTheMarker) {
    ShowPlayerLevel(R"("_isCopy": true)");
    auto* door = Make("Door", {5, 0})->AddComponent<Game::KeyDoor>();
    // Connected after the level has started, so the single entry expected in the door's list below
    // comes from the copying itself.
    player->_connectObs = {door};
    ASSERT_NE(Root()->GetPlayerFlag(), nullptr);
    ASSERT_EQ(Root()->GetPlayerFlag()->Parent(), player->GetNode()) << "the original holds the marker";
    ASSERT_NE(player->GetTouchNode(), nullptr);
    EXPECT_EQ(player->GetTouchNode()->Name(), "Touch");
    EXPECT_EQ(player->GetNode()->Child(0), player->GetTouchNode()) << "placed first";

    const Vec2 at = player->GetNode()->Position().xy();
    // Holding a shared pointer keeps the gesture object alive for the second call, even though the
    // first one takes the touch node away from the character.
    std::shared_ptr<Game::PlayerTouchEvent> touch = player->GetTouchEvent();
    touch->OnLongClickCallback();
    touch->OnLongClickCallback();
    Step();
    std::vector<Game::BasePlayer*> all = Root()->GetNode()->GetComponentsInChildren<Game::BasePlayer>();
    ASSERT_EQ(all.size(), 2u) << "one copy only";
    // Picks out the copy by comparing pointers, so the test doesn't depend on the order of the
    // search.
    Game::BasePlayer* copy = all[0] == player ? all[1] : all[0];
    EXPECT_NEAR(copy->GetNode()->Position().x, at.x + 0.1f, 0.02f);
    EXPECT_NEAR(copy->GetNode()->Position().y, at.y, 0.02f);
    EXPECT_TRUE(copy->GetNode()->GetComponentsInChildren<Game::PlayerFlagBean>(true).empty());
    EXPECT_EQ(Root()->GetPlayerFlag()->Parent(), player->GetNode());
    EXPECT_FALSE(player->_isCopy);
    EXPECT_FALSE(copy->_isCopy);
    EXPECT_EQ(player->GetTouchNode(), nullptr) << "no further gestures on the original";
    EXPECT_EQ(copy->GetTouchNode(), nullptr) << "nor on the copy";
    EXPECT_EQ(Root()->_players.size(), 2u);
    EXPECT_TRUE(controlUi.switchShown);
    ASSERT_EQ(door->players.size(), 1u);
    EXPECT_EQ(door->players[0].Get(), copy);

    Root()->StopAllState();
    EXPECT_FALSE(copy->isPlaying()) << "the copy pauses with the level";
    Root()->RecoverAllState();
    EXPECT_TRUE(copy->isPlaying());
}

TEST_F(BasePlayerTest, FlickMovesOffTheScreenThenDestroys) {
    ShowPlayerLevel(R"("isDump": true, "_dumpDirection": 1, "_isCopy": true)");
    ASSERT_EQ(player->GetTouchEvent()->_touchType, Game::TouchType::Dump) << "a flick wins over the copy";
    // A checked reference, because the node is destroyed during the test and a plain pointer could
    // not tell. The two waits add up to 0.65 s, either side of the 0.6 s end.
    Engine::Ref<Node> node(player->GetNode());
    player->GetTouchEvent()->OnDumpCallback();
    StepSeconds(0.55);
    ASSERT_TRUE(node);
    EXPECT_GT(node->Position().x, 5);
    StepSeconds(0.1);
    EXPECT_FALSE(node) << "destroyed when the 0.6 s move ends";
}

TEST_F(BasePlayerTest, PinchScalesAndTheTouchBoxStaysAtLeastFourUnits) {
    ShowPlayerLevel(R"("isZoom": true)");
    ASSERT_EQ(player->GetTouchEvent()->_touchType, Game::TouchType::Zoom);
    player->GetTouchEvent()->OnZoomCallback(false, {2, 2, 1});
    EXPECT_EQ(player->GetZoomScale(), 2);
    // The larger side, 1, divided by the pinch scale 2 gives 0.5, which is raised to the minimum
    // of 4. With a height of 12 the result is 6, above the minimum. The character's own colliders
    // keep the size passed in.
    player->SetCollider2DSize({0.5f, 1}, {0, 0.5f});
    EXPECT_EQ(player->_zoomCollider2d->Size(), Vec2(4, 4));
    EXPECT_EQ(player->_zoomCollider2d->Offset(), Vec2(0, 4 / 2.5f));
    EXPECT_EQ(player->GetTouchNode()->LocalScale().x, 2);
    player->SetCollider2DSize({0.5f, 12}, {0, 6});
    EXPECT_EQ(player->_zoomCollider2d->Size(), Vec2(6, 6)) << "12 / the pinch scale 2";
    for (auto& c : player->_collider2Ds) EXPECT_EQ(dynamic_cast<Engine::BoxCollider2D*>(c.Get())->Size(), Vec2(0.5f, 12));
}

}  // namespace
