#pragma once
// The scene: the tree of live nodes under one hidden root, the lifecycle of their components,
// routines, and deferred destruction. Nothing is freed during a frame: a destroyed object is
// marked at once and freed by FlushDestroys at the frame's end, so pointers taken during a frame
// stay valid until it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Torvane::Engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node* Root() const { return root_.get(); }
    // A new empty node under `parent` (the root when null).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Attaches a free tree under `parent` (the root when null) and wakes its components.
    Node* Attach(std::unique_ptr<Node> tree, Node* parent = nullptr, bool worldPositionStays = false);
    // Finds a node by path from the root ("Canvas/Panel").
    Node* Find(std::string_view path) const { return root_->Find(path); }

    // --- Frame stages, called by the engine loop ---
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines(float deltaSeconds);
    void RunLateUpdate();
    void FlushDestroys();
    uint64_t FrameIndex() const { return frameIndex_; }
    void AdvanceFrame() { ++frameIndex_; }

    // --- Used by nodes and components ---
    void MarkDestroy(Node* node);
    void MarkDestroy(Component* component);
    Component::RoutineId AddRoutine(Component* owner, float seconds, std::function<void()> callback,
                                    std::function<bool(float)> step);
    void StopRoutine(Component::RoutineId id);
    // Registers a component of a node that is in this scene and, if its node is active, wakes it.
    void OnComponentAdded(Component* component);
    void Register(Component* component);
    // Runs Awake / OnEnable / queues Start, or OnDisable, for components whose node changed
    // activity under `node`.
    void ActivateTree(Node* node);
    void DeactivateTree(Node* node);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);

    size_t ComponentCount() const { return components_.size(); }
    size_t RoutineCount() const { return routines_.size(); }

private:
    struct Routine {
        Component::RoutineId id;
        Ref<Component> owner;
        uint32_t epoch;
        double remaining;
        uint64_t addedFrame;
        std::function<void()> callback;
        std::function<bool(float)> step;
        bool done = false;
    };
    void FreeNode(Node* node);
    void RunDestroyHooks(Node* node);
    void RunDestroyHooks(Component* c);

    std::unique_ptr<Node> root_;
    std::vector<Component*> components_;  // registration order; nulls are compacted at FlushDestroys
    std::vector<Component*> pendingStarts_;
    std::vector<Routine> routines_;
    std::vector<Node*> destroyNodes_;
    std::vector<Component*> destroyComponents_;
    Component::RoutineId nextRoutineId_ = 1;
    uint64_t frameIndex_ = 0;
};

}  // namespace Torvane::Engine
