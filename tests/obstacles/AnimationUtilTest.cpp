/*
 * Plays clips on a test skeleton and turns a flip book's pages, counting frames of 1/120 s to
 * check when callbacks fire and pages change. A callback belongs to an owner id: the owner's next
 * clip or UnRegisterAll drops it, while clips of other owners leave it alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/TweenService.h"
#include "game/obstacles/AnimationUtil.h"
#include "game/obstacles/SkeletonUtil.h"
#include "tests/skeleton/SkeletonFixture.h"

using namespace Torvane;
using Engine::Node;
using Util::SkeletonUtil;

namespace {

class AnimationUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::TweenService::Install(engine);
        node = engine.GetScene().CreateNode("Cat");
        skel = node->AddComponent<Engine::SkeletonAnimation>();
        skel->SetData(Engine::SkeletonData::FromJson(SkeletonTesting::TestSkeleton(), "cat.skel"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 120.0);
    }
    Engine::Engine engine;
    Node* node = nullptr;
    Engine::SkeletonAnimation* skel = nullptr;
};

TEST_F(AnimationUtilTest, NewClipForTheSameOwnerCancelsTheOldCallback) {
    int walkEnds = 0, idleEnds = 0;
    const int64_t owner = SkeletonUtil::HashOf(this);
    SkeletonUtil::PlayAnimation(owner, skel, "idle", true, [&] { ++walkEnds; });
    SkeletonUtil::PlayAnimation(owner, skel, "once", false);
    // The second clip brings no callback of its own, so nothing is left pending for this owner.
    EXPECT_EQ(SkeletonUtil::PendingOwners(), 0u);
    Frames(120);
    EXPECT_EQ(walkEnds, 0) << "the first clip's callback never fires";
    SkeletonUtil::PlayAnimation(owner, skel, "idle", true, [&] { ++idleEnds; });
    // Two loops of 0.5 s end at frame 120; the extra frame carries the clock past that end despite
    // rounding.
    Frames(121);
    EXPECT_EQ(idleEnds, 2) << "a looped clip reports every loop (0.5 s each)";
    SkeletonUtil::UnRegisterAll(owner);
    // Sixty more frames pass the third loop's end at 1.5 s, which would have been counted had the
    // callback stayed.
    Frames(60);
    EXPECT_EQ(idleEnds, 2);
}

TEST_F(AnimationUtilTest, MissingClipCallsBackAtOnceAndOwnersAreIndependent) {
    int missing = 0, other = 0;
    SkeletonUtil::PlayAnimation(1, skel, "nope", false, [&] { ++missing; });
    EXPECT_EQ(missing, 1);
    auto* second = engine.GetScene().CreateNode("Effect")->AddComponent<Engine::SkeletonAnimation>();
    second->SetData(Engine::SkeletonData::FromJson(SkeletonTesting::TestSkeleton(), "fx.skel"));
    SkeletonUtil::PlayAnimation(2, second, "once", false, [&] { ++other; });
    SkeletonUtil::PlayAnimation(3, skel, "idle", true);
    Frames(40);
    EXPECT_EQ(other, 1) << "another owner's clip does not cancel it";
    SkeletonUtil::UnRegisterAll(2);
    SkeletonUtil::PlayAnimation(4, nullptr, "idle", true, [&] { ++missing; });
    EXPECT_EQ(missing, 2) << "no skeleton: the callback runs at once";
}

TEST_F(AnimationUtilTest, FlipBookShowsOneChildAfterAnotherAndWraps) {
    Node* book = engine.GetScene().CreateNode("Book");
    for (const char* name : {"F0", "F1", "F2"}) book->CreateChild(name);
    // Gives the index of the one active page, or -1 when none or several are active, so a match
    // also proves the other pages hidden.
    auto shown = [&] {
        int which = -1, count = 0;
        for (size_t i = 0; i < book->ChildCount(); ++i)
            if (book->Child(i)->ActiveSelf()) {
                which = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? which : -1;
    };
    Engine::Sequence seq = Util::AnimationUtil::PlayFrameAnimation(book, 0.2f);
    EXPECT_EQ(shown(), 0);
    // A page lasts 0.2 s, 24 frames: frame 23 is one short of the change and frame 25 one past it.
    // The later checks, at frames 49 and 73, stay one frame past theirs.
    Frames(23);
    EXPECT_EQ(shown(), 0);
    Frames(2);
    EXPECT_EQ(shown(), 1) << "after 0.2 s";
    Frames(24);
    EXPECT_EQ(shown(), 2) << "after 0.4 s";
    Frames(24);
    EXPECT_EQ(shown(), 0) << "after 0.6 s it wraps";
    seq.Kill();
    // Thirty frames exceed one page's 24, so a live sequence would have moved on.
    Frames(30);
    EXPECT_EQ(shown(), 0) << "killed: it stops";
}

}  // namespace
