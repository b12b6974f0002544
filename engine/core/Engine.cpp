/*
 * Drives a frame by calling the scene's phases and the stage hooks in a fixed order. Modules
 * register hooks under a stage, RunStage calls them through the guard, and Frame interleaves them
 * with starts, updates, routines and destruction. The order matters, since later phases work on
 * what earlier ones left behind.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

static const char* StageName(Stage s) {
    switch (s) {
        case Stage::PlatformEvents: return "platform events";
        case Stage::InputState: return "input state";
        case Stage::PointerEvents: return "pointer events";
        case Stage::FixedStep: return "fixed step";
        case Stage::Tweens: return "tweens";
        case Stage::Render: return "render";
        case Stage::EndOfFrame: return "end of frame";
        default: return "stage";
    }
}

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    Time::Reset();
    // The thread that builds the engine is registered with the log as the main thread.
    Log::SetMainThread();
    current_ = this;
}

Engine::~Engine() {
    // The scene goes first: its components may still reach services while being freed.
    scene_.reset();
    // Services in reverse order of arrival, as later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    // Leaves the pointer alone if another engine has since taken its place.
    if (current_ == this) current_ = nullptr;
}

Engine::HookId Engine::AddStageHook(Stage stage, StageFn fn, int order) {
    auto& list = hooks_[static_cast<int>(stage)];
    const HookId id = nextHook_++;
    // Inserts after hooks of equal order, so these run in the order they were added. Adding order
    // 0 to a list of 0, 0, 5 puts the new hook third.
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& x) { return o < x.order; });
    list.insert(pos, Hook{id, order, std::make_shared<StageFn>(std::move(fn))});
    return id;
}

void Engine::RemoveStageHook(HookId id) {
    // Ids are shared across stages, so every list is searched; an unknown id removes nothing.
    for (auto& list : hooks_)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }), list.end());
}

void Engine::RunStage(Stage stage) {
    auto& list = hooks_[static_cast<int>(stage)];
    // Indexed, with the size read again on each pass, because a hook that adds another can
    // reallocate the list and invalidate iterators.
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<StageFn> fn = list[i].fn;  // a hook may add or remove hooks
        Guard::Run(StageName(stage), *fn);
    }
}

void Engine::Frame(double deltaSeconds) {
    Scene& scene = *scene_;
    scene.AdvanceFrame();
    Time::BeginFrame(deltaSeconds);
    Log::DeliverPending();
    RunStage(Stage::PlatformEvents);
    RunStage(Stage::InputState);
    scene.RunPendingStarts();
    RunStage(Stage::PointerEvents);
    // Depending on the time built up, a frame may run no fixed step, one or several.
    while (Time::ConsumeFixedStep()) {
        Time::SetInFixedStep(true);
        // Repeated inside the loop so that components that appeared in an earlier step are started
        // before this step's FixedUpdate.
        scene.RunPendingStarts();
        scene.RunFixedUpdate();
        RunStage(Stage::FixedStep);
        Time::SetInFixedStep(false);
    }
    scene.RunPendingStarts();
    scene.RunUpdate();
    scene.RunRoutines(Time::DeltaTime());
    RunStage(Stage::Tweens);
    scene.RunLateUpdate();
    RunStage(Stage::Render);
    // Comes after rendering, so objects marked during the frame are still there for the render
    // hooks.
    scene.FlushDestroys();
    RunStage(Stage::EndOfFrame);
}

}  // namespace Torvane::Engine
