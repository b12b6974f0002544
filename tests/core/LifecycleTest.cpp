/*
 * Checks when the engine calls a component's hooks, by having small probe components append a line
 * to one shared event list that the tests compare with the expected order. The fixture owns an
 * engine and advances it in frames of 1/120 s, so times in the tests can be counted as frames. The
 * tests cover creation, activation, deferred destruction, routines, exceptions thrown by hooks and
 * fixed steps. Since the list outlives each engine, it has to be emptied before a test reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

using namespace Torvane::Engine;

namespace {
// Global because the hooks of separate probes must land in one sequence. The fixture clears it in
// SetUp; SceneTest does not use the fixture and clears it by hand.
std::vector<std::string> gEvents;

struct Probe : Component {
    std::string tag = "p";
    void Awake() override { gEvents.push_back(tag + ".Awake"); }
    void OnEnable() override { gEvents.push_back(tag + ".OnEnable"); }
    void Start() override { gEvents.push_back(tag + ".Start"); }
    void Update() override { gEvents.push_back(tag + ".Update"); }
    void OnDisable() override { gEvents.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag + ".OnDestroy"); }
};

// The tag is set in the constructor because Awake can run inside AddComponent, before the caller
// gets the pointer back and could change it.
struct ChildProbe : Probe {
    ChildProbe() { tag = "c"; }
};

// Makes a new object from inside its own Update, once.
struct Spawner : Component {
    bool spawned = false;
    void Update() override {
        // Without this guard each frame would add another child, and the expected list of a single
        // child's events would not hold.
        if (spawned) return;
        spawned = true;
        GetScene()->CreateNode("child")->AddComponent<ChildProbe>();
    }
};

// Counts before it throws, so the count shows that a component whose Update failed is still
// updated in the next frame.
struct Thrower : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    Engine engine;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 120.0);
    }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndOnce) {
    Node* n = engine.GetScene().CreateNode("a");
    n->AddComponent<Probe>();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Step(2);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
    gEvents.clear();
    n->Destroy();
    // The second call must neither queue the node again nor repeat its hooks: one OnDisable and
    // one OnDestroy are expected below.
    n->Destroy();
    EXPECT_TRUE(gEvents.empty()) << "destroy is deferred";
    EXPECT_TRUE(n->IsDestroying());
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(engine.GetScene().Find("a"), nullptr);
}

TEST_F(LifecycleTest, ObjectMadeDuringFrameStartsBeforeItsFirstUpdate) {
    engine.GetScene().CreateNode("s")->AddComponent<Spawner>();
    Step();
    // Made during Update: awake at once, started before its first Update, in the next frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, InactiveNodeWaitsForAwakeAndDisableStopsUpdates) {
    Node* n = engine.GetScene().CreateNode("a");
    // Deactivated before the probe is added, so even Awake is held back until the node is first
    // activated.
    n->SetActive(false);
    n->AddComponent<Probe>();
    Step();
    EXPECT_TRUE(gEvents.empty());
    n->SetActive(true);
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
    gEvents.clear();
    n->SetActive(false);
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.OnDisable"}));
}

TEST_F(LifecycleTest, RoutinesEndWithTheirOwner) {
    Node* n = engine.GetScene().CreateNode("a");
    auto* p = n->AddComponent<Probe>();
    int fired = 0;
    p->WaitCallback(0.05f, [&] { ++fired; });
    p->WaitCallback(0.05f, [&] { ++fired; });
    Step(7);  // 6 frames of 1/120 s reach 0.05 s; the first frame only starts the wait
    EXPECT_EQ(fired, 2);

    // Three waits that must not fire: the first is cancelled by StopAllRoutines, the second is
    // dropped by the disable and not revived by the enable, the third ends with its node. Ten
    // frames are more than the seven a wait needs, so a survivor would raise fired above 2.
    p->WaitCallback(0.05f, [&] { ++fired; });
    p->StopAllRoutines();
    p->WaitCallback(0.05f, [&] { ++fired; });
    p->SetEnabled(false);
    p->SetEnabled(true);
    p->WaitCallback(0.05f, [&] { ++fired; });
    n->Destroy();
    Step(10);
    EXPECT_EQ(fired, 2);
}

TEST_F(LifecycleTest, EveryFrameRoutineKeepsItsOwnState) {
    auto* p = engine.GetScene().CreateNode("a")->AddComponent<Probe>();
    std::vector<int> seen;
    // The counter lives in the lambda's own capture, so the engine must call the same stored
    // object every frame; calling a fresh copy would see 1 each time. Returning false at 3 ends
    // the routine, and the spare frames of Step(6) would show a fourth call.
    p->RunEveryFrame([&seen, count = 0](float) mutable {
        seen.push_back(++count);
        return count < 3;
    });
    Step(6);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(LifecycleTest, GuardReportsAndTheFrameGoesOn) {
    std::vector<LogMessage> seen;
    auto id = Log::AddReceiver([&](const LogMessage& m) { seen.push_back(m); });
    auto* t = engine.GetScene().CreateNode("t")->AddComponent<Thrower>();
    engine.GetScene().CreateNode("a")->AddComponent<Probe>();
    Step(2);
    // The receiver writes to the local list by reference, so it is removed before the checks, one
    // of which can leave the test early.
    Log::RemoveReceiver(id);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "p.Update"), 2);
    // Two frames give two reports, each naming the hook and the exception's text, while the probe
    // still gets both of its updates.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, LogKind::Exception);
    EXPECT_NE(seen[0].text.find("boom"), std::string::npos);
    EXPECT_NE(seen[0].text.find("Update"), std::string::npos);
    EXPECT_FALSE(seen[0].stackTrace.empty());
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = engine.GetScene().CreateNode("c")->AddComponent<Counter>();
    Step(120);  // one second of exact 1/120 s frames
    // 50 steps in one second means a fixed step of 0.02 s, or one step for every 2.4 frames. The
    // last step falls right at the end of the second, so rounding in the sum of 120 frames must
    // not lose it.
    EXPECT_EQ(c->steps, 50);
}

TEST(SceneTest, ClosingTheSceneRunsEveryDestroyHookOnce) {
    gEvents.clear();
    {
        // The inner block destroys the engine before the list is checked, so what is recorded
        // after the last clear comes from closing the scene.
        Engine engine;
        engine.GetScene().CreateNode("a")->AddComponent<Probe>();
        Node* off = engine.GetScene().CreateNode("off");
        off->AddComponent<ChildProbe>();
        // Switched off only after the probe has woken. Its OnDisable is already logged by the time
        // of the clear below, which leaves only OnDestroy for the closing scene.
        off->SetActive(false);
        engine.Frame(1.0 / 120);
        gEvents.clear();
    }
    // The active one is disabled and destroyed; the inactive one was awake, so it is destroyed.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

// A child or a component added to a tree already marked for destruction goes with the tree:
// freed with it, it must not stay in the scene's update list (a focus ring once did).
TEST_F(LifecycleTest, WhatJoinsADestroyedTreeGoesWithIt) {
    Node* dialog = engine.GetScene().CreateNode("dialog");
    Step();
    dialog->Destroy();
    gEvents.clear();
    Node* ring = dialog->CreateChild("ring");
    ring->AddComponent<ChildProbe>();
    dialog->AddComponent<Probe>();
    EXPECT_TRUE(ring->IsDestroying());
    // More than one frame, so that a component left behind in the update list after the tree is
    // freed would get its turn and show up as an Update event.
    Step(3);
    EXPECT_EQ(engine.GetScene().Find("dialog"), nullptr);
    for (const std::string& e : gEvents)
        EXPECT_EQ(e.find("Update"), std::string::npos) << "a part of a freed tree ran: " << e;
}
