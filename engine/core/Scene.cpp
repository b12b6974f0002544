#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {
// Guards against hooks that destroy and create objects for ever in their OnDestroy.
constexpr int kMaxDestroyPasses = 64;
}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("<root>")) { root_->scene_ = this; }

Scene::~Scene() {
    // Components that signed up with static managers (listener lists, registries) leave them in
    // OnDisable / OnDestroy, so closing the scene runs those hooks like any other destroy; only
    // then is the tree freed. Services still exist here: the engine frees them after the scene.
    for (auto& child : root_->children_) MarkDestroy(child.get());
    FlushDestroys();
    components_.clear();
    pendingStarts_.clear();
    routines_.clear();
    root_.reset();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    return (parent ? parent : root_.get())->CreateChild(std::move(name));
}

Node* Scene::Attach(std::unique_ptr<Node> tree, Node* parent, bool worldPositionStays) {
    Node* p = parent ? parent : root_.get();
    if (p->GetScene() != this) return nullptr;
    return p->AddChild(std::move(tree), worldPositionStays);
}

void Scene::Register(Component* c) {
    if (c->registered_) return;
    c->registered_ = true;
    components_.push_back(c);
}

void Scene::OnComponentAdded(Component* c) {
    Register(c);
    ActivateComponent(c);
}

void Scene::ActivateComponent(Component* c) {
    Node* n = c->node_;
    if (c->destroying_ || !n->activeInHierarchy_ || n->scene_ != this) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guard::RunHook(c, "Awake", [c] { c->Awake(); });
        // Awake may have switched its node or itself off.
        if (c->destroying_ || !n->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Guard::RunHook(c, "OnEnable", [c] { c->OnEnable(); });
    }
    if (c->enableCalled_ && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
    }
}

void Scene::DeactivateComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->StopAllRoutines();
    Guard::RunHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::ActivateTree(Node* node) {
    if (!node->activeInHierarchy_) return;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < node->components_.size(); ++i) ActivateComponent(node->components_[i].get());
    for (size_t i = 0; i < node->children_.size(); ++i) ActivateTree(node->children_[i].get());
}

void Scene::DeactivateTree(Node* node) {
    for (size_t i = 0; i < node->components_.size(); ++i) DeactivateComponent(node->components_[i].get());
    for (size_t i = 0; i < node->children_.size(); ++i) DeactivateTree(node->children_[i].get());
}

void Scene::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
        c->startQueued_ = false;
        if (c->destroying_ || c->started_) continue;
        if (!c->enableCalled_) continue;  // queued again on its next enable
        c->started_ = true;
        Guard::RunHook(c, "Start", [c] { c->Start(); });
    }
}

void Scene::RunFixedUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enableCalled_ && !c->destroying_)
            Guard::RunHook(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
}

void Scene::RunUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enableCalled_ && !c->destroying_) Guard::RunHook(c, "Update", [c] { c->Update(); });
    }
}

void Scene::RunLateUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enableCalled_ && !c->destroying_)
            Guard::RunHook(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

Component::RoutineId Scene::AddRoutine(Component* owner, float seconds, std::function<void()> callback,
                                       std::function<bool(float)> step) {
    Routine r;
    r.id = nextRoutineId_++;
    r.owner = Ref<Component>(owner);
    r.epoch = owner->routineEpoch_;
    r.remaining = seconds;
    r.addedFrame = frameIndex_;
    r.callback = std::move(callback);
    r.step = std::move(step);
    routines_.push_back(std::move(r));
    return routines_.back().id;
}

void Scene::StopRoutine(Component::RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.done = true;
}

void Scene::RunRoutines(float deltaSeconds) {
    // Waits are counted in frames' deltas; a tiny tolerance keeps a sum of exact 1/120 s frames
    // from missing its mark by a rounding error.
    constexpr double kTolerance = 1e-6;
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].done) continue;
        Component* owner = routines_[i].owner.Get();
        if (!owner || owner->destroying_ || owner->routineEpoch_ != routines_[i].epoch) {
            routines_[i].done = true;
            continue;
        }
        if (routines_[i].addedFrame == frameIndex_) continue;  // started this frame: its time begins now
        if (routines_[i].step) {
            // Moved out and back rather than copied: the vector may grow during the call, and a
            // step that keeps state in its captures must see that state again next frame.
            auto step = std::move(routines_[i].step);
            bool more = true;
            Guard::RunHook(owner, "routine", [&] { more = step(deltaSeconds); });
            routines_[i].step = std::move(step);
            if (!more) routines_[i].done = true;
            continue;
        }
        routines_[i].remaining -= deltaSeconds;
        if (routines_[i].remaining <= kTolerance) {
            routines_[i].done = true;
            auto cb = std::move(routines_[i].callback);
            if (cb) Guard::RunHook(owner, "WaitCallback", cb);
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.done; }),
                    routines_.end());
}

void Scene::MarkDestroy(Node* node) {
    if (!node || node->destroying_ || node == root_.get()) return;
    node->MarkDestroyingRecursive();
    destroyNodes_.push_back(node);
}

void Scene::MarkDestroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    destroyComponents_.push_back(c);
}

void Scene::RunDestroyHooks(Component* c) {
    DeactivateComponent(c);
    if (c->awoken_) {
        c->awoken_ = false;  // so OnDestroy runs once even if queued twice
        Guard::RunHook(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}

void Scene::RunDestroyHooks(Node* node) {
    for (size_t i = 0; i < node->components_.size(); ++i) RunDestroyHooks(node->components_[i].get());
    for (size_t i = 0; i < node->children_.size(); ++i) RunDestroyHooks(node->children_[i].get());
}

void Scene::FlushDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++pass) {
        std::vector<Node*> nodes;
        std::vector<Component*> comps;
        nodes.swap(destroyNodes_);
        comps.swap(destroyComponents_);
        for (Component* c : comps) RunDestroyHooks(c);
        for (Node* n : nodes) RunDestroyHooks(n);

        // Every object marked so far is still alive: drop them from the lists before freeing.
        auto gone = [](Component* c) { return c == nullptr || c->destroying_; };
        components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
        pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), gone), pendingStarts_.end());
        // Objects marked by the hooks above stay queued for the next pass, which runs their hooks
        // before freeing them.
        for (Component* c : comps) {
            Node* n = c->node_;
            if (n->destroying_) continue;  // freed with its node
            auto& list = n->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        for (Node* n : nodes) {
            if (n->parent_ && n->parent_->destroying_) continue;  // freed with its ancestor
            FreeNode(n);
        }
    }
    if (!destroyNodes_.empty() || !destroyComponents_.empty())
        Log::Error("objects kept destroying others in OnDestroy; the rest are freed next frame");
}

void Scene::FreeNode(Node* node) {
    Node* parent = node->parent_;
    if (!parent) return;
    auto& siblings = parent->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [node](auto& p) { return p.get() == node; }),
                   siblings.end());
}

}  // namespace Torvane::Engine
