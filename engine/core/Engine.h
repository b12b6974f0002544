#pragma once
// The frame loop and the services that plug into it. The engine owns the scene; modules
// (physics, input, tweens, rendering, storage...) add themselves as services and hook stages:
//
//   platform events -> input state -> Start of new components -> pointer events ->
//   fixed steps (FixedUpdate, then the FixedStep stage: bodies in, physics, contacts, bodies out)
//   -> Update -> routines -> tweens -> LateUpdate -> render -> deferred destroys -> end of frame
//
// Everything runs on the main thread.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace Torvane::Engine {

enum class Stage {
    PlatformEvents,  // window and device events
    InputState,      // keys, axes and touches for this frame
    PointerEvents,   // UI first, then world objects under the pointer
    FixedStep,       // once per fixed step, after FixedUpdate
    Tweens,
    Render,
    EndOfFrame,  // after deferred destroys: storage flush, screenshots
    Count
};

class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run (one at a time). Null before one is made.
    static Engine* Current() { return current_; }

    Scene& GetScene() { return *scene_; }

    // Runs one frame of `deltaSeconds` (headless runs pass exactly 1/120 s).
    void Frame(double deltaSeconds);

    using StageFn = std::function<void()>;
    using HookId = int;
    // Lower `order` runs first within a stage.
    HookId AddStageHook(Stage stage, StageFn fn, int order = 0);
    void RemoveStageHook(HookId id);

    // Services by type: one of each.
    template <class T>
    T* SetService(std::unique_ptr<T> service) {
        T* raw = service.get();
        services_[typeid(T)] = std::move(service);
        serviceOrder_.push_back(typeid(T));
        return raw;
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void RequestQuit(int exitCode) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

private:
    struct Hook {
        HookId id;
        int order;
        std::shared_ptr<StageFn> fn;  // shared, so a hook that removes itself mid-call stays alive
    };
    void RunStage(Stage stage);

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Scene> scene_;
    std::vector<Hook> hooks_[static_cast<int>(Stage::Count)];
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;
    HookId nextHook_ = 1;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace Torvane::Engine
