// Light beams: the cost of casting them, from the shipped templates.
//
// BeamChains: 20 beams, each passed on by a staircase of 10 telescopic mirrors (220 beams in all,
// 200 mirror faces in the world), every beam cast once as in a frame; "settle_frames" counts the
// frames a chain needs to light its end after its lamp comes on (0: within the frame it changes).
// BeamBehindWall/N: one beam that stops on a wall with N solid blocks behind it, against the
// engine's all-hits query on the same ray: the beam's cost stays flat as N grows.
//
//   build/release/torvane-bench --benchmark_filter=Beam
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ContentWorld.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/AdjustMirror.h"
#include "game/obstacles/catalogue/light/Shine.h"

namespace {

using namespace Torvane;
using Engine::Node;
using Engine::Vec2;

// A solid level object that remembers whether light is on it.
class LitWall : public Game::ObsBase {
public:
    bool lit = false;
    std::string GetObsTag() const override { return Game::ObsConstant::Wall; }
    void OnShineFocusChange(Game::IShine*, const Engine::RaycastHit2D*, bool focus) override { lit = focus; }
};

struct BeamWorld : Bench::ContentWorld {
    LitWall* Wall(Vec2 at, Vec2 size) {
        Node* n = level->CreateChild("Wall");
        n->SetPosition(at);
        n->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        return n->AddComponent<LitWall>();
    }
    // One frame's casts of every beam, without the rest of the frame.
    static void CastAll(const std::vector<Game::Shine*>& beams) {
        Engine::Time::BeginFrame(1.0 / 120);
        for (Game::Shine* b : beams) b->RaysObstacle();
    }
};

void BM_BeamChains(benchmark::State& state) {
    BeamWorld w;
    constexpr int kChains = 20, kMirrors = 10;
    constexpr float kStep = 1.5f;
    constexpr float kFaceThickness = 0.16f;  // the template's mirror face
    std::vector<Game::Shine*> sources;
    std::vector<LitWall*> ends;
    w.level->SetActive(false);
    for (int c = 0; c < kChains; ++c) {
        const float x0 = c * 10.0f;
        // Right, up, right, up...: a face hit going right sends the light up, one hit going up
        // sends it right. Each face meets the light on its middle: a face is thick, so the
        // light leaves it a little before its centre line.
        const float drift = kFaceThickness / 2 * 1.41421356f;
        Vec2 line{x0, 0};  // the light's way: y while it goes right, x while it goes up
        for (int i = 0; i < kMirrors; ++i) {
            const bool up = i % 2 == 0;
            const Vec2 at = up ? Vec2{line.x + kStep, line.y} : Vec2{line.x, line.y + kStep};
            Node* m = w.Place("AdjustMirror", at);
            m->GetComponent<Game::AdjustMirror>()->lightAngel = up ? 90 : 0;
            line = up ? Vec2{at.x - drift, at.y} : Vec2{at.x, at.y - drift};
        }
        ends.push_back(w.Wall({line.x + 2, line.y}, {0.5f, 1}));
        Node* lamp = w.Place("Shine", {x0, 0});
        sources.push_back(lamp->GetComponent<Game::Shine>());
        sources.back()->hasLight = false;
    }
    w.level->SetActive(true);
    w.engine.Frame(1.0 / 120);
    w.engine.Frame(Engine::Time::kFixedDelta);  // the mirrors' shapes are in the world
    for (Game::Shine* s : sources) s->SetLightState(true);
    int settle = 0;
    auto allLit = [&] {
        for (LitWall* e : ends)
            if (!e->lit) return false;
        return true;
    };
    while (!allLit() && settle < 100) {
        w.engine.Frame(1.0 / 120);
        ++settle;
    }
    std::vector<Game::Shine*> beams = w.level->GetComponentsInChildren<Game::Shine>();
    int on = 0;
    for (Game::Shine* b : beams) on += b->GetNode()->ActiveInHierarchy() ? 1 : 0;
    for (auto _ : state) BeamWorld::CastAll(beams);
    state.counters["settle_frames"] = settle;
    state.counters["beams_on"] = on;
    state.counters["per_beam"] = benchmark::Counter(
        static_cast<double>(on), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BeamChains)->Unit(benchmark::kMicrosecond);

// A beam meeting a wall at 2 units with `N` solid blocks behind it.
struct BehindWall {
    BeamWorld w;
    Game::Shine* beam = nullptr;
    explicit BehindWall(int blocks) {
        w.level->SetActive(false);
        w.Wall({2, 0}, {0.5f, 2});
        for (int i = 0; i < blocks; ++i) w.Wall({4.0f + i * 0.5f, 0}, {0.3f, 1});
        beam = w.Place("Shine", {0, 0})->GetComponent<Game::Shine>();
        w.level->SetActive(true);
        w.engine.Frame(Engine::Time::kFixedDelta);
    }
};

void BM_BeamBehindWall(benchmark::State& state) {
    BehindWall scene(static_cast<int>(state.range(0)));
    std::vector<Game::Shine*> one{scene.beam};
    for (auto _ : state) BeamWorld::CastAll(one);
}
BENCHMARK(BM_BeamBehindWall)->Arg(0)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllBehindWall(benchmark::State& state) {
    BehindWall scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Physics2D::RaycastAll({0.01f, 0}, {1, 0}));
}
BENCHMARK(BM_RaycastAllBehindWall)->Arg(0)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
