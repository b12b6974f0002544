/*
 * Drives a skeleton player inside a real engine and checks what it shows and reports: loop ends,
 * key interpolation, skins, bounds and settings read from JSON. Time moves in two ways: Step runs
 * whole engine frames, while a direct Advance call hands the player one step of a chosen length.
 * Results are read back from the posed attachments by slot index, where slot 0 is the body and
 * slot 1 the tail. The fixture also collects log messages, for the tests that expect a warning or
 * an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonCatalog.h"
#include "tests/skeleton/SkeletonFixture.h"

using namespace Torvane::Engine;

namespace {

// Each test gets its own engine, node and player. The player has its data but no clip yet, so it
// shows the setup pose until a test starts one.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    // A power of two, so sums of frames are exact in binary: 64 frames make exactly 0.5 s, the
    // length of "idle". With a rounded frame time a loop end could fall one frame early or late.
    static constexpr double kFrame = 1.0 / 128.0;

    SkeletonAnimationTest() {
        data = SkeletonData::FromJson(SkeletonTesting::TestSkeleton(), "cat.skel");
        node = engine.GetScene().CreateNode("cat");
        anim = node->AddComponent<SkeletonAnimation>();
        anim->SetData(data);
        logId = Log::AddReceiver([this](const LogMessage& m) { log.push_back(m); });
    }
    // The receiver captures this fixture, so it must go first. The members die in reverse order,
    // log before engine, and a message logged during engine shutdown would otherwise land in a
    // destroyed vector.
    ~SkeletonAnimationTest() override { Log::RemoveReceiver(logId); }

    // Runs the nearest whole number of frames, so Step(0.25) is 32 frames. Rounding keeps a
    // quotient just below a whole number from losing a frame.
    void Step(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) engine.Frame(kFrame);
    }
    // World rotation (degrees) of the bone the given slot's attachment sits on.
    float SlotAngle(int slot) {
        for (auto& p : anim->PosedAttachments())
            if (p.slot == slot) return p.world.RotationDegrees();
        // NAN fails every EXPECT_NEAR, so a slot that shows nothing cannot pass for one at 0
        // degrees.
        return NAN;
    }
    // Gives null when the slot shows no attachment. The pointer refers into the player's list, so
    // the tests read it at once and fetch it again after each step.
    const PosedAttachment* Slot(int slot) {
        for (auto& p : anim->PosedAttachments())
            if (p.slot == slot) return &p;
        return nullptr;
    }

    Engine engine;
    std::shared_ptr<const SkeletonData> data;
    // Both pointers are borrowed from the engine's scene; the fixture does not delete them.
    Node* node = nullptr;
    SkeletonAnimation* anim = nullptr;
    std::vector<LogMessage> log;
    Log::ReceiverId logId = 0;
};

TEST_F(SkeletonAnimationTest, ALoopedClipReportsEveryLoopEndAndAOnceClipOnce) {
    std::vector<int> ends;
    auto idleListener = anim->AddCompleteListener([&](const SkeletonCompletion& c) {
        EXPECT_EQ(c.clip, "idle");
        EXPECT_TRUE(c.loop);
        ends.push_back(c.loopsDone);
    });
    ASSERT_TRUE(anim->SetAnimation("idle", true));
    // "idle" lasts 0.5 s. One frame short of that nothing is reported, and the next frame, landing
    // exactly on the end, counts as reaching it.
    Step(0.5 - kFrame);
    EXPECT_TRUE(ends.empty());
    Step(kFrame);
    EXPECT_EQ(ends, (std::vector<int>{1}));
    Step(1.0);
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3}));
    // One long step passing two ends reports both.
    anim->Advance(1.0f);
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(anim->CurrentClip(), "idle");
    EXPECT_TRUE(anim->CurrentLoop());

    // This listener expects only "idle", so it would fail the test as soon as "once" ended.
    anim->RemoveCompleteListener(idleListener);
    int onceEnds = 0;
    anim->AddCompleteListener([&](const SkeletonCompletion& c) { onceEnds += c.clip == "once"; });
    anim->SetAnimation("once", false);
    // One second is four times the 0.25 s of "once", yet a clip that does not loop reports a
    // single end.
    Step(1);
    EXPECT_EQ(onceEnds, 1);
    EXPECT_TRUE(anim->IsComplete());
    EXPECT_NEAR(Slot(0)->world.tx, 1, 1e-5);  // holds the last pose
    anim->ClearTrack();
    EXPECT_EQ(anim->CurrentClip(), "");
    EXPECT_NEAR(Slot(0)->world.tx, 0, 1e-5);  // an empty track shows the setup pose
    Step(1);
    EXPECT_EQ(onceEnds, 1);
}

TEST_F(SkeletonAnimationTest, RemovedListenersAreNotCalled) {
    int a = 0, b = 0, c = 0;
    // Declared before the first listener, which captures it by reference and so sees the id
    // assigned further down.
    SkeletonAnimation::ListenerId idB = 0;
    auto idA = anim->AddCompleteListener([&](const SkeletonCompletion&) {
        ++a;
        anim->RemoveCompleteListener(idB);  // removed during the same report
    });
    idB = anim->AddCompleteListener([&](const SkeletonCompletion&) { ++b; });
    auto idC = anim->AddCompleteListener([&](const SkeletonCompletion&) { ++c; });
    anim->SetAnimation("idle", true);
    Step(0.5);
    // Listeners run in the order they were added: the first removes the second before its turn,
    // and the third is still called.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    anim->RemoveCompleteListener(idA);
    anim->RemoveCompleteListener(idC);
    Step(0.5);
    // The sum is still the two calls from the first loop end; the end at 1.0 s reaches nobody.
    EXPECT_EQ(a + b + c, 2);
}

TEST_F(SkeletonAnimationTest, StartingAClipFromAListenerEndsTheOldClipsReports) {
    int idleEnds = 0;
    anim->AddCompleteListener([&](const SkeletonCompletion& c) {
        if (c.clip != "idle") return;
        ++idleEnds;
        anim->SetAnimation("sway", true);
    });
    anim->SetAnimation("idle", true);
    // The ends lie at 0.5, 1.0 and 1.5 s. The listener switches to "sway" on the first, which
    // drops the other two reports, and the rest of the step is not passed on to the new clip, so
    // its track time stays 0.
    anim->Advance(1.6f);  // three ends of "idle" in one step
    EXPECT_EQ(idleEnds, 1);
    EXPECT_EQ(anim->CurrentClip(), "sway");
    EXPECT_FLOAT_EQ(anim->TrackTime(), 0);
}

TEST_F(SkeletonAnimationTest, LinearSteppedAndEasedKeys) {
    anim->SetAnimation("sway", false);
    anim->Advance(0.5f);
    // body: in-quad rotation to 90 (22.5 at half time); tail holds 0 relative to the body.
    EXPECT_NEAR(SlotAngle(0), 22.5f, 1e-3);
    EXPECT_NEAR(SlotAngle(1), 22.5f, 1e-3);
    // Translation (linear to x 2) and scale (x 1 -> 3) of the body.
    EXPECT_NEAR(Slot(0)->world.tx, 1, 1e-5);
    // Halfway from 1 to 3.
    EXPECT_NEAR(Slot(0)->world.LossyScale().x, 2, 1e-4);
    anim->Advance(0.5f);
    EXPECT_NEAR(SlotAngle(0), 90, 1e-3);
    // The body's 90 plus the tail's own 90 make 180, which may come out with either sign, hence
    // the absolute value.
    EXPECT_NEAR(std::fabs(SlotAngle(1)), 180, 1e-3);  // the stepped key reached its next value

    anim->SetAnimation("blink", false);
    anim->Advance(0.25f);
    ASSERT_NE(Slot(1), nullptr);
    // The color keys are both red, with alpha going from 0 to 1 over one second, so 0.25 s gives
    // 0.25.
    EXPECT_NEAR(Slot(1)->color.a, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(Slot(1)->color.r, 1);
    anim->Advance(0.25f);
    EXPECT_EQ(Slot(1), nullptr);  // hidden from 0.5 on
}

TEST_F(SkeletonAnimationTest, SkinsReplaceAttachments) {
    const int blue = data->FindAttachment("body_blue");
    EXPECT_TRUE(anim->SetSkin("blue"));
    EXPECT_EQ(Slot(0)->attachment, blue);
    EXPECT_EQ(anim->Skin(), "blue");
    // An unknown skin is refused and the current one stays, unlike an unknown clip, which stops
    // the one playing.
    EXPECT_FALSE(anim->SetSkin("tabby"));
    EXPECT_EQ(anim->Skin(), "blue");
    EXPECT_TRUE(anim->SetSkin("default"));
    EXPECT_EQ(Slot(0)->attachment, data->FindAttachment("body"));
}

TEST_F(SkeletonAnimationTest, BoundsFollowThePoseAndTheNode) {
    // Setup: body rect 2 x 1 centred at (0, 1); tail ellipse 1 x 0.2 centred at (-1.5, 1).
    PoseBounds b = anim->Bounds();
    ASSERT_FALSE(b.empty);
    // The tail reaches furthest left, -1.5 - 0.5 = -2, and the body sets the other three sides;
    // the tail spans only 0.9 to 1.1 in y.
    EXPECT_NEAR(b.min.x, -2, 1e-5);
    EXPECT_NEAR(b.max.x, 1, 1e-5);
    EXPECT_NEAR(b.min.y, 0.5f, 1e-5);
    EXPECT_NEAR(b.max.y, 1.5f, 1e-5);

    node->SetLocalPosition({10, 0, 0});
    node->SetLocalScale({2, 2, 1});
    b = anim->Bounds();
    // Scale applies before position: the left edge is -2 * 2 + 10 = 6 and the right 1 * 2 + 10 =
    // 12, so the width is 6.
    EXPECT_NEAR(b.min.x, 6, 1e-4);
    EXPECT_NEAR(b.Size().x, 6, 1e-4);
    EXPECT_NEAR(b.Size().y, 2, 1e-4);

    // The tail turned straight up: the ellipse's long axis is now vertical.
    node->SetLocalScale({1, 1, 1});
    node->SetLocalPosition({0, 0, 0});
    anim->SetAnimation("idle", false);
    anim->Advance(0.5f);
    b = anim->Bounds();
    // The bone at (-1, 1) points up, so the attachment 0.5 along its negative x sits at
    // (-1, 0.5), 1 tall and 0.2 wide; the body keeps the top.
    EXPECT_NEAR(b.min.y, 0, 1e-4);
    EXPECT_NEAR(b.max.y, 1.5f, 1e-4);
    // Half of the 0.2 width beyond the bone at x -1, which is just outside the body's left edge at
    // -1.
    EXPECT_NEAR(b.min.x, -1.1f, 1e-4);
}

TEST_F(SkeletonAnimationTest, AnUnknownClipLogsAndPlaysNothing) {
    anim->SetAnimation("idle", true);
    // The failed call also ends the running "idle" instead of letting it go on.
    EXPECT_FALSE(anim->SetAnimation("dance", true));
    EXPECT_FALSE(anim->HasClip());
    EXPECT_EQ(anim->CurrentClip(), "");
    bool warned = false;
    for (auto& m : log) warned |= m.kind == LogKind::Warning && m.text.find("'dance'") != std::string::npos;
    EXPECT_TRUE(warned);
    Step(1);
    EXPECT_NEAR(SlotAngle(1), 0, 1e-5);
}

TEST_F(SkeletonAnimationTest, SettingsFromATemplateFindTheSkeletonByKey) {
    RegisterEngineTypes(TypeRegistry::Instance());
    // The catalog belongs to this engine and holds the key before any player that names it joins
    // the scene.
    SkeletonCatalog::Install(engine).Add("Cat/red.skel", data);
    const TypeInfo* type = TypeRegistry::Instance().Find("SkeletonAnimation");
    ASSERT_NE(type, nullptr);
    auto component = type->create();
    ReadContext ctx;
    // Fields are filled in while the component has no node yet; the skeleton key is looked up once
    // it joins one.
    type->ReadFields(
        type->fromComponent(component.get()),
        Json{{"skeleton", "Cat/red.skel"}, {"animation", "idle"}, {"loop", true}, {"skin", "blue"}, {"timeScale", 2.0}},
        ctx);
    Node* other = engine.GetScene().CreateNode("other");
    // The node takes ownership, and the pointer it returns is the one to use from here on.
    auto* player = static_cast<SkeletonAnimation*>(other->AddComponent(std::move(component)));
    Step(0.25);
    EXPECT_EQ(player->CurrentClip(), "idle");
    EXPECT_EQ(player->Skin(), "blue");
    // 0.25 s at double speed. The track time reads 0.5 and not 0, although the looping clip is 0.5
    // s long.
    EXPECT_NEAR(player->TrackTime(), 0.5f, 1e-5);  // time scale 2

    auto missing = type->create();
    ReadContext ctx2;
    type->ReadFields(type->fromComponent(missing.get()), Json{{"skeleton", "Cat/none.skel"}}, ctx2);
    // No frame is needed: adding the component is enough to log the key that was not found.
    engine.GetScene().CreateNode("ghost")->AddComponent(std::move(missing));
    bool logged = false;
    for (auto& m : log) logged |= m.kind == LogKind::Error && m.text.find("Cat/none.skel") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
