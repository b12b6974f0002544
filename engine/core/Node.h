#pragma once
// A scene node: name, active flag, layer, a transform in its parent's space, ordered children and
// components. Positions are world units, angles degrees. Nodes outside a scene (templates held by
// the asset store) run no hooks; attaching a tree to a scene wakes its components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Torvane::Engine {

class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Names from the topmost ancestor below the scene root down to this node: "Level/Cats/Red".
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // --- Activity ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Hierarchy ---
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* CreateChild(std::string name);
    // Takes ownership of a free tree. With worldPositionStays the child keeps its world pose.
    Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
    // Moves this node under another parent (of the same scene, or of the same free tree).
    void SetParent(Node* newParent, bool worldPositionStays = true);
    // Releases a child of a free tree (not of a scene: scene nodes leave only through Destroy).
    std::unique_ptr<Node> DetachChild(Node* child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Node* ancestor) const;
    // Finds a descendant by a path of names ("a/b/c"); an empty path is this node.
    Node* Find(std::string_view path) const;

    // --- Transform (local) ---
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    float LocalRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees) { SetLocalEulerAngles({localEuler_.x, localEuler_.y, degrees}); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // --- Transform (world) ---
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p, Position().z}); }
    float Rotation() const;  // degrees
    void SetRotation(float degrees);
    Vec2 LossyScale() const { return WorldMatrix().LossyScale(); }
    const Affine2& WorldMatrix() const;
    Affine2 LocalMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // Direction: rotation only, unit length kept. Vector: rotation and scale.
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;
    Vec2 TransformVector(Vec2 local) const { return WorldMatrix().ApplyVector(local); }
    // Rises on every change of this node's world pose (own or an ancestor's).
    uint64_t TransformVersion() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // This node and its descendants, depth first, in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Marks this node and everything below it; freed at the end of the frame.
    void Destroy();

private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && scene_ && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
    }
    void MarkWorldDirty();
    void SetSceneRecursive(Scene* scene);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkDestroyingRecursive();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable bool worldDirty_ = true;
    uint64_t localVersion_ = 0;
    mutable uint64_t worldVersion_ = 0;
};

}  // namespace Torvane::Engine
