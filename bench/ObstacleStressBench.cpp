// Frame cost of a crowd of this family's physical objects, from the shipped templates: 50 wooden
// boxes, 10 rolling boulders and 10 shuttling platforms per unit of the argument, laid out on a
// floor and running (the boulders driven, the shuttles switched on), stepped in 1/120 s frames
// with the 0.02 s physics clock. The argument doubles the crowd, so the figures show how the cost
// grows with the number of bodies.
//
//   build/release/torvane-bench --benchmark_filter=ObstacleStress
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "bench/ContentWorld.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenService.h"
#include "game/obstacles/catalogue/boxes/RoundStone.h"
#include "game/obstacles/catalogue/platforms/MovePlatform.h"

namespace {

using namespace Torvane;
using Engine::Node;

void BM_ObstacleStressFrame(benchmark::State& state) {
    {
        Bench::ContentWorld world;
        Engine::Engine& engine = world.engine;
        auto box = world.Obstacle("WoodenBox");
        auto stone = world.Obstacle("RoundStone");
        auto shuttle = world.Obstacle("MovePlatform");
        const int scale = static_cast<int>(state.range(0));
        // Built asleep, so the settings below are in place before the objects wake.
        Node* level = world.level;
        level->SetActive(false);
        const float width = 40.0f * scale;
        Node* floor = level->CreateChild("Floor");
        floor->SetPosition(Engine::Vec2{0, -0.5f});
        floor->AddComponent<Engine::BoxCollider2D>()->SetSize({width + 10, 1});
        int bodies = 0;
        for (int i = 0; i < 50 * scale; ++i, ++bodies) {
            Node* n = Engine::Instantiate(box->Root(), level);
            n->SetPosition(Engine::Vec2{-width / 2 + (i % (10 * scale)) * 4.0f, 0.5f + (i / (10 * scale)) * 1.05f});
        }
        for (int i = 0; i < 10 * scale; ++i, ++bodies) {
            Node* n = Engine::Instantiate(stone->Root(), level);
            n->SetPosition(Engine::Vec2{-width / 2 + 2 + i * 4.0f, 6.5f});
            auto* s = n->GetComponent<Game::RoundStone>();
            s->_rigidType = Game::RigidType::Dynamic;
            s->isRun = true;
            s->_speedType = i % 2 ? Game::SpeedType::Left : Game::SpeedType::Right;
        }
        for (int i = 0; i < 10 * scale; ++i, ++bodies) {
            Node* n = Engine::Instantiate(shuttle->Root(), level);
            n->SetPosition(Engine::Vec2{-width / 2 + i * 4.0f, 9.0f + (i % 3) * 1.5f});
            auto* p = n->GetComponent<Game::MovePlatform>();
            p->Dynamic = true;
            p->_state = Game::BindState::OPEN;
            p->startPos = {-1.03f, 0};
            p->endPos = {3.0f, 0};
        }
        level->SetActive(true);
        for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 120);  // settled and moving
        state.counters["bodies"] = bodies;
        int awake = 0;
        for (b2Body* b = Engine::PhysicsWorld::Current()->World().GetBodyList(); b; b = b->GetNext())
            awake += b->IsAwake() && b->GetType() != b2_staticBody ? 1 : 0;
        state.counters["moving"] = awake;  // bodies awake and not static: what the step simulates
        for (auto _ : state) engine.Frame(1.0 / 120);
        state.counters["per_body"] = benchmark::Counter(
            static_cast<double>(bodies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_ObstacleStressFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
