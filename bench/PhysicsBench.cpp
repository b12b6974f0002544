// The physics layer against bare Box2D on the same scene: boxes falling onto static ground,
// 120 fixed steps, so the difference is the layer's own cost (transform sync, contact queue,
// event delivery). Run both in one go to compare them side by side.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Torvane::Engine;

namespace {
// At the 0.02 s fixed step this is 2.4 s of simulated time; both scene benchmarks use it, so their
// times compare directly.
constexpr int kSteps = 120;
// Box i of n: a loose grid 20 wide, starting a little above the ground.
b2Vec2 BoxPosition(int i) { return {-9.5f + static_cast<float>(i % 20) * 1.0f, 1.0f + static_cast<float>(i / 20) * 1.2f}; }
}  // namespace

static void BM_BareBox2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Stepping moves the boxes, so each iteration builds a fresh scene with the clock stopped;
        // a reused one would time an already fallen pile.
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.8f));
        b2BodyDef gd;
        b2Body* ground = world->CreateBody(&gd);
        b2PolygonShape gs;
        // SetAsBox takes half extents: the ground is 30 wide and 1 high, centred at y = -0.5, so
        // its top lies at y = 0.
        gs.SetAsBox(15, 0.5f, b2Vec2(0, -0.5f), 0);
        ground->CreateFixture(&gs, 0);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        for (int i = 0; i < n; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            // With 200 boxes the grid has 10 rows; the last box, i = 199, starts at x = 9.5, y =
            // 11.8.
            bd.position = BoxPosition(i);
            b2Body* b = world->CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &box;
            // Density 1 over a 0.8 x 0.8 box gives a mass of 0.64, the value the layer's benchmark
            // sets directly. Keep the two in step.
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) world->Step(static_cast<float>(Time::kFixedDelta), 8, 3);
        benchmark::DoNotOptimize(world->GetBodyList()->GetPosition());
        state.PauseTiming();
        // Freed while the clock is stopped, so the teardown stays out of the figure.
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareBox2D)->Arg(200)->Unit(benchmark::kMillisecond);

static void BM_PhysicsLayer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        PhysicsWorld* world = PhysicsWorld::Install(*engine);
        Scene& scene = engine->GetScene();
        Node* ground = scene.CreateNode("Ground");
        // The collider's size is the full extent, so this matches the bare ground: 30 by 1 with
        // its top at y = 0.
        ground->SetPosition(Vec2{0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->SetSize({30, 1});
        for (int i = 0; i < n; ++i) {
            Node* b = scene.CreateNode("Box");
            b2Vec2 p = BoxPosition(i);
            b->SetPosition(Vec2{p.x, p.y});
            b->AddComponent<Rigidbody2D>()->SetMass(0.64f);
            b->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        }
        state.ResumeTiming();
        // Steps the physics world directly instead of running engine frames, to stay comparable
        // with the bare loop.
        for (int s = 0; s < kSteps; ++s) world->Step();
        benchmark::DoNotOptimize(scene.Root()->Child(1)->Position());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhysicsLayer)->Arg(200)->Unit(benchmark::kMillisecond);

// A ray through 30 boxes in a row, all hits wanted.
static void BM_Raycast30Hits(benchmark::State& state) {
    Engine engine;
    PhysicsWorld::Install(engine);
    for (int i = 0; i < 30; ++i) {
        Node* n = engine.GetScene().CreateNode("Wall");
        // Wall i spans 0.75 + i to 1.25 + i, so the ray starts outside the first and its length of
        // 100 passes the last, which ends at 30.25.
        n->SetPosition(Vec2{1.0f + static_cast<float>(i), 0});
        n->AddComponent<BoxCollider2D>()->SetSize({0.5f, 2});
    }
    std::array<RaycastHit2D, 30> hits;
    int count = 0;
    for (auto _ : state) {
        count = Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::kAllLayers, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    // Checked after the loop to keep it out of the timing; it sees the last cast's count.
    if (count != 30) state.SkipWithError("expected 30 hits");
}
BENCHMARK(BM_Raycast30Hits);
