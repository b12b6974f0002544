/*
 * Builds sequences from linear moves, steps the fixture's engine to chosen moments and compares
 * positions and fired callbacks with values worked out by hand. Timeline layout and looping run
 * through one table, where a case supplies a builder and its checkpoints. The tests after it cover
 * killing, late edits, settings changed through a held handle, and pausing. Times are read after
 * whole frames of 1/128 s, so "just before" a moment means one frame earlier.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tween/TweenFixture.h"

using namespace Torvane::Engine;
using TweenTesting::TweenFixture;

namespace {

// The state expected once `time` seconds have passed since the case began. Checkpoints must be in
// rising order, because StepTo can't go back.
struct Expect {
    double time;
    float x, y;
    std::string events;  // callbacks fired so far, in order
};
struct SequenceCase {
    const char* name;
    // Receives the node to move and the string its callbacks append to. The string is captured by
    // reference, so it must outlive the sequence.
    std::function<Sequence(Node*, std::string&)> make;
    std::vector<Expect> checks;
};

// Linear ease keeps the expected values simple: a move from 0 to 1 over 0.5 s stands at 0.5 after
// 0.25 s.
Tween MoveX(Node* n, float to, float s) { return Tween::LocalMoveX(n, to, s).SetEase(Ease::Linear); }
Tween MoveY(Node* n, float to, float s) { return Tween::LocalMoveY(n, to, s).SetEase(Ease::Linear); }

TEST_F(TweenFixture, SequencesPlaceTheirItemsOnOneTimeline) {
    const SequenceCase cases[] = {
        {"append runs one after another (the second from where the first ended)",
         [](Node* n, std::string&) { return Sequence::Create().Append(MoveX(n, 1, 0.5f)).Append(MoveX(n, 3, 0.5f)); },
         {{0.25, 0.5f, 0, ""}, {0.75, 2, 0, ""}, {1, 3, 0, ""}}},
        {"join runs beside the last item",
         [](Node* n, std::string&) {
             // The join starts with the second move at 0.5, not at the end of the timeline, so at
             // 0.75 both are halfway: x is 1.5 and y is 1.
             return Sequence::Create().Append(MoveX(n, 1, 0.5f)).Append(MoveX(n, 2, 0.5f)).Join(MoveY(n, 2, 0.5f));
         },
         {{0.5, 1, 0, ""}, {0.75, 1.5f, 1, ""}, {1, 2, 2, ""}}},
        {"insert at a time",
         [](Node* n, std::string&) { return Sequence::Create().Append(MoveX(n, 1, 1)).Insert(0.5f, MoveY(n, 1, 0.25f)); },
         {{0.5, 0.5f, 0, ""}, {0.625, 0.625f, 0.5f, ""}, {1, 1, 1, ""}}},
        {"prepend and append intervals, callbacks",
         [](Node* n, std::string& ev) {
             // The interval prepended last still shifts what was added before it: "a" moves from 0
             // to 0.25, the move runs from 0.25 to 0.75, and "b" lands at 0.25 + 0.5 + 0.25 = 1.
             // The check a frame after 0.75 shows that "b" waits for the appended interval.
             return Sequence::Create()
                 .AppendCallback([&ev] { ev += "a"; })
                 .Append(MoveX(n, 1, 0.5f))
                 .AppendInterval(0.25f)
                 .AppendCallback([&ev] { ev += "b"; })
                 .PrependInterval(0.25f)
                 .OnComplete([&ev] { ev += "!"; });
         },
         {{0.125, 0, 0, ""}, {0.25, 0, 0, "a"}, {0.5, 0.5f, 0, "a"}, {0.75 + 1.0 / 128, 1, 0, "a"}, {1, 1, 0, "ab!"}}},
        {"insert callback and a tween delay",
         [](Node* n, std::string& ev) {
             // The delay takes up room in the timeline, so the move runs from 0.25 to 0.75. The
             // callback's 0.5 counts from the start of the sequence, which is halfway through the
             // move.
             return Sequence::Create().Append(MoveX(n, 1, 0.5f).SetDelay(0.25f)).InsertCallback(0.5f, [&ev] { ev += "m"; });
         },
         {{0.25, 0, 0, ""}, {0.5, 0.5f, 0, "m"}, {0.75, 1, 0, "m"}}},
        {"restart loops replay from the start",
         [](Node* n, std::string& ev) {
             // On a loop boundary the callback at the end fires and the node is already back at 0
             // for the next pass. After the third pass there is no next one, so at 1.5 the node
             // stays at 1.
             return Sequence::Create().Append(MoveX(n, 1, 0.5f)).AppendCallback([&ev] { ev += "c"; }).SetLoops(3);
         },
         {{0.5 - 1.0 / 128, 0.984375f, 0, ""},
          {0.5, 0, 0, "c"},
          {0.75, 0.5f, 0, "c"},
          {1.5, 1, 0, "ccc"},
          {3, 1, 0, "ccc"}}},
        {"yoyo loops run back",
         [](Node* n, std::string&) {
             // The way back plays the whole timeline in reverse: at 1.25 it is 0.25 s into the
             // second pass, which is timeline time 0.75, so y is 0.5 again while x is still 1.
             return Sequence::Create().Append(MoveX(n, 1, 0.5f)).Append(MoveY(n, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
         },
         {{0.75, 1, 0.5f, ""}, {1.25, 1, 0.5f, ""}, {1.75, 0.5f, 0, ""}, {2, 0, 0, ""}}},
        {"yoyo passes a callback both ways",
         [](Node* n, std::string& ev) {
             // The callback sits at 0.25 on the way out. The way back starts at 0.5 and meets it
             // again 0.25 s later, at 0.75.
             return Sequence::Create()
                 .Append(MoveX(n, 1, 0.5f))
                 .InsertCallback(0.25f, [&ev] { ev += "k"; })
                 .SetLoops(2, LoopType::Yoyo);
         },
         {{0.25 - 1.0 / 128, 0.484375f, 0, ""},
          {0.5, 1, 0, "k"},
          {0.75 - 1.0 / 128, 0.515625f, 0, "k"},
          {0.75, 0.5f, 0, "kk"},
          {1, 0, 0, "kk"}}},
        {"a looping flip-book step (endless) keeps time",
         [](Node*, std::string& ev) {
             // A loop of 0.2 s doesn't fit whole frames, so the first step shows at frame 26
             // (0.203125). The time left over must carry into the next loop: the third step is
             // then due at 0.6 and shows at frame 77 (0.6015625). Dropping it would make each loop
             // 26 frames and put the third step at frame 78.
             return Sequence::Create().AppendInterval(0.2f).AppendCallback([&ev] { ev += "s"; }).SetLoops(-1);
         },
         {{0.1875, 0, 0, ""}, {0.203125, 0, 0, "s"}, {0.6015625, 0, 0, "sss"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The moves start from wherever the node stands, so the last case's end position has to be
        // cleared.
        node->SetLocalPosition({0, 0, 0});
        std::string events;
        // The fixture's clock runs on from case to case, so checkpoints are offset from here.
        double start = now;
        Sequence s = c.make(node, events);
        for (const auto& e : c.checks) {
            StepTo(start + e.time);
            EXPECT_NEAR(X(), e.x, 1e-4) << "at " << e.time;
            EXPECT_NEAR(Y(), e.y, 1e-4) << "at " << e.time;
            EXPECT_EQ(events, e.events) << "at " << e.time;
        }
        // Ends the endless case too. Its callback holds a reference to `events`, which goes out of
        // scope with this pass of the loop.
        s.Kill();
        StepFor(kFrame);
    }
}

TEST_F(TweenFixture, ASequenceIsKilledByItsTargetAndStopsItsItems) {
    Sequence s = Sequence::Create(node).Append(MoveX(node, 1, 1));
    Tween held = MoveX(node, 5, 1);
    s.Append(held);
    StepTo(0.5);
    // The count is 1 although two moves of the same node sit inside: the sequence is created with
    // the node as its own target, and its items go with it.
    EXPECT_EQ(Tween::Kill(node), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(held.IsActive());
    StepTo(2);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST_F(TweenFixture, KillingATargetInsideASequenceLetsTheRestRun) {
    // This sequence has no target of its own, so killing the node's tweens takes out one item and
    // leaves the sequence to finish with the other.
    Node* other = engine.GetScene().CreateNode("other");
    bool completed = false;
    Sequence s = Sequence::Create()
                     .Append(MoveX(node, 1, 1))
                     .Join(Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear))
                     .OnComplete([&] { completed = true; });
    StepTo(0.5);
    EXPECT_EQ(Tween::Kill(node), 1);
    EXPECT_TRUE(s.IsActive());
    StepTo(1);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_NEAR(other->LocalPosition().x, 1, 1e-4);
    EXPECT_TRUE(completed);
}

TEST_F(TweenFixture, ASequenceCannotBeEditedOnceRunning) {
    Sequence s = Sequence::Create().Append(MoveX(node, 1, 0.5f));
    StepTo(0.25);
    Tween late = MoveY(node, 1, 0.5f);
    s.Append(late);
    // Adding to a running sequence is refused with a warning, and the sequence plays on as it was.
    EXPECT_TRUE(Logged(LogKind::Warning));
    EXPECT_FALSE(late.IsActive());  // it was meant to run inside, so it does not run alone
    StepTo(1.5);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, AHeldTweensLaterSettingsStillShapeTheSequence) {
    Tween first = MoveX(node, 1, 0.5f);
    bool done = false;
    Sequence s = Sequence::Create().Append(first).OnComplete([&] { done = true; });
    // The length is worked out from the item's settings after this change, not at Append: 0.25
    // delay + 2 loops of 0.5 = 1.25 s instead of 0.5. The delay counts once, not for both loops.
    first.SetDelay(0.25f).SetLoops(2);
    StepTo(1.25 - 1.0 / 128);
    EXPECT_FALSE(done);
    StepTo(1.25);
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, PausingASequencePausesEverythingInIt) {
    Sequence s = Sequence::Create().Append(MoveX(node, 1, 1)).Join(MoveY(node, 1, 1));
    StepTo(0.25);
    s.Pause();
    StepTo(1);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    EXPECT_NEAR(Y(), 0.25f, 1e-4);
    s.Play();
    // A quarter was played before the pause, so the remaining 0.75 s from time 1 ends at 1.75.
    StepTo(1.75);
    EXPECT_FLOAT_EQ(X(), 1);
}

}  // namespace
