// Frame cost of every shipped level: one 1/120 s frame of the running level (input, components,
// gestures, fixed steps with physics and contacts, routines, tweens; no drawing), and beside it a
// bare Box2D world holding copies of the same bodies and fixtures, stepped on the same 0.02 s
// fixed clock. The difference is what the game and the engine layer cost on top of Box2D.
// LevelFrame is the level standing (the cat idle after a settling second); LevelPlayFrame is the
// mean frame while the level's recorded solution plays, cat running, gestures, doors and falls.
//
//   build/release/torvane-bench --benchmark_filter=Level
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderService.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameStaticManager.h"
#include "game/play/IGameControl.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace {

using namespace Torvane;

// Measured frames draw nothing: the render stage is skipped as it is for a paused window.
class NoDrawing : public Engine::RenderBackend {
public:
    const char* Name() const override { return "none"; }
    void TargetSize(int& width, int& height) const override { width = 1920, height = 1080; }
    bool Paused() const override { return true; }
    bool Draw(const Engine::DrawList&, Engine::Image*) override { return false; }
};

// One level booted as `torvane --headless --level CHAPTER:N` boots it, run until it plays and
// for one settling second after (its opening trigger, the cat landing on the ground).
class RunningLevel {
public:
    // With `replay`, the replay starts as the level does and nothing settles first.
    RunningLevel(int chapterId, int number, const std::string& replay = "") : data_(ScratchData()) {
        App::Boot::ResetProcessState();
        App::Options o;
        o.headless = true;
        o.dataDir = data_.string();
        o.contentDir = TORVANE_SOURCE_CONTENT;
        o.levelChapter = chapterId;
        o.levelNumber = number;
        o.replay = replay;
        boot_ = std::make_unique<App::Boot>(o);
        if (!boot_->Start()) return;
        for (int f = 0; f < 10 * 120 && !Started(); ++f) Frame();
        if (!Started()) return;
        if (replay.empty())
            for (int f = 0; f < 120; ++f) Frame();
        Engine::RenderService::Current()->SetBackend(std::make_unique<NoDrawing>());
        ok_ = true;
    }
    ~RunningLevel() {
        boot_.reset();
        App::Boot::ResetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    bool Ok() const { return ok_; }
    // The level reported its end, or the replay ran out.
    bool Over() const {
        Game::IGameControl* gc = HomeUI::UIManager::GetIGameControl();
        Game::BaseRescue* level = gc ? gc->GetRescueGame() : nullptr;
        App::LevelRun* run = boot_->GetLevelRun();
        return !level || level->HasReportedPass() || level->HasReportedFail() || (run && run->ReplayFinished());
    }
    void Frame() { boot_->GetEngine().Frame(App::Boot::kHeadlessFrame); }

private:
    static std::filesystem::path ScratchData() {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("torvane-levelbench-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        return p;
    }
    static bool Started() {
        Game::IGameControl* gc = HomeUI::UIManager::GetIGameControl();
        Game::BaseRescue* level = gc ? gc->GetRescueGame() : nullptr;
        return level && level->HasStarted();
    }

    std::filesystem::path data_;
    std::unique_ptr<App::Boot> boot_;
    bool ok_ = false;
};

void BM_LevelFrame(benchmark::State& state, int chapterId, int number) {
    Engine::Log::SetStderrEnabled(false);
    {
        RunningLevel level(chapterId, number);
        if (!level.Ok()) {
            state.SkipWithError("the level did not start");
        } else {
            state.counters["bodies"] = Engine::PhysicsWorld::Current()->World().GetBodyCount();
            for (auto _ : state) level.Frame();
        }
    }
    Engine::Log::SetStderrEnabled(true);
}

std::string SolutionReplay(const std::string& chapter, const std::string& resName) {
    return std::string(TORVANE_SOURCE_CONTENT) + "/../tests/replays/" + chapter + "-" + resName + ".solution.json";
}

void BM_LevelPlayFrame(benchmark::State& state, int chapterId, int number, std::string replay) {
    Engine::Log::SetStderrEnabled(false);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<RunningLevel>(chapterId, number, replay);
        if (!level->Ok()) {
            state.SkipWithError("the level did not start");
            break;
        }
        state.ResumeTiming();
        while (!level->Over() && frames < (int64_t{1} << 40)) {
            level->Frame();
            ++frames;
        }
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    // Seconds of measured time per frame played.
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Log::SetStderrEnabled(true);
}

// Copies every body of `from` with its fixtures (shape, density, friction, bounciness, sensor
// flag, collision filter) and its motion state into `to`.
void CopyBodies(b2World& from, b2World& to) {
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        def.allowSleep = b->IsSleepingAllowed();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }
}

void BM_LevelBareBox2D(benchmark::State& state, int chapterId, int number) {
    Engine::Log::SetStderrEnabled(false);
    {
        RunningLevel level(chapterId, number);
        if (!level.Ok()) {
            state.SkipWithError("the level did not start");
        } else {
            b2World& source = Engine::PhysicsWorld::Current()->World();
            b2World bare(source.GetGravity());
            CopyBodies(source, bare);
            state.counters["bodies"] = bare.GetBodyCount();
            // The game's clock: 1/120 s frames, a 0.02 s physics step whenever one is due.
            double accumulator = 0;
            for (auto _ : state) {
                accumulator += App::Boot::kHeadlessFrame;
                while (accumulator + 1e-9 >= Engine::Time::kFixedDelta) {
                    accumulator -= Engine::Time::kFixedDelta;
                    bare.Step(static_cast<float>(Engine::Time::kFixedDelta), Engine::PhysicsWorld::kVelocityIterations,
                              Engine::PhysicsWorld::kPositionIterations);
                }
            }
        }
    }
    Engine::Log::SetStderrEnabled(true);
}

std::string ChapterName(int chapterId) {
    return chapterId == 0 ? "plot" : chapterId == 1 ? "brain" : std::to_string(chapterId);
}

// One set of benchmarks per level of the shipped catalogue, named by folder ("LevelFrame/brain:@003").
bool RegisterShippedLevels() {
    std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/Assets/Modules/Config/LevelConfigAsset_b.asset");
    Engine::Json doc = Engine::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("_list")) return false;
    for (const auto& chapter : doc["_list"]) {
        const int id = chapter.value("_chapterId", -1);
        int number = 0;
        for (size_t i = 0; i < chapter["levels"].size(); ++i) {
            ++number;
            const std::string resName = chapter["levels"][i].value("resName", "");
            const std::string name = ChapterName(id) + ":@" + resName;
            benchmark::RegisterBenchmark(("LevelFrame/" + name).c_str(), BM_LevelFrame, id, number)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("LevelBareBox2D/" + name).c_str(), BM_LevelBareBox2D, id, number)
                ->Unit(benchmark::kMicrosecond);
            const std::string replay = SolutionReplay(ChapterName(id), resName);
            if (std::filesystem::exists(replay))
                benchmark::RegisterBenchmark(("LevelPlayFrame/" + name).c_str(), BM_LevelPlayFrame, id, number, replay)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
        }
    }
    return true;
}

const bool registered = RegisterShippedLevels();

}  // namespace
