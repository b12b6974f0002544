/*
 * Keeps a tree of named nodes in which a parent owns its children and components through
 * unique_ptr, while parent and scene links are raw pointers. A pose is stored in local terms; the
 * world matrix and world z are a cache that changes mark dirty down the subtree and WorldMatrix
 * rebuilds on demand, parents first. Activity is likewise stored per node and combined with the
 * ancestors' into activeInHierarchy_, and the scene is told only when that result changes or a
 * subtree joins it. Moving, attaching and destroying must keep ownership, links, cache and
 * activity in step.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

namespace {
// Shared by all nodes, so two marks do not get the same version. It starts at 1 because
// MarkWorldDirty treats version 0 as a node not marked yet.
std::atomic<uint64_t> gTransformCounter{1};

// Splits a world matrix into the position, rotation and scale a node can hold. Shear, which a
// rotated parent with uneven scale can produce, is dropped.
void Decompose(const Affine2& m, Vec2& pos, float& degrees, Vec2& scale) {
    pos = m.Translation();
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    degrees = std::atan2(m.b, m.a) * kRad2Deg;
    // The determinant over sx is the signed part of the y axis at right angles to x: a=2, b=0,
    // c=1, d=3 gives 6 / 2 = 3, and a mirror gives a negative value. With a collapsed x axis there
    // is nothing to divide by, so the plain length is used.
    float sy = sx > 1e-12f ? m.Determinant() / sx : std::sqrt(m.c * m.c + m.d * m.d);
    scale = {sx, sy};
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, then components, so a component's destructor still sees its node intact.
    children_.clear();
    components_.clear();
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) {
        // The scene's root is left out, so a node B under A under the root gives "A/B" and the
        // root itself gives an empty path. In a free tree the topmost name is included.
        if (n->scene_ && n == n->scene_->Root()) break;
        chain.push_back(n);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool was = activeInHierarchy_;
    // A parentless node counts as having an active parent. The flags of the whole subtree are
    // updated before the scene is called, and under an inactive parent the combined flag stays
    // false, so the scene hears nothing.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (!scene_ || was == activeInHierarchy_) return;
    if (activeInHierarchy_)
        scene_->ActivateTree(this);
    else
        scene_->DeactivateTree(this);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->UpdateActiveInHierarchy(activeInHierarchy_);
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
    if (!child) return nullptr;
    Node* raw = child.get();
    Affine2 world;
    float worldZ = 0;
    if (worldPositionStays) {
        // The world pose has to be read before parent_ changes, as the matrix is computed through
        // that link.
        world = raw->WorldMatrix();
        worldZ = raw->worldZ_;
    }
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (worldPositionStays) {
        Affine2 local = WorldMatrix().Inverse() * world;  // also brings worldZ_ up to date
        Vec2 p, s;
        float deg;
        Decompose(local, p, deg, s);
        // The fields are written directly, past the setters; the MarkWorldDirty call below covers
        // the change for the subtree.
        raw->localPosition_ = {p.x, p.y, worldZ - worldZ_};
        raw->localEuler_.z = deg;
        raw->localScale_ = {s.x, s.y, raw->localScale_.z};
        ++raw->localVersion_;
    }
    raw->MarkWorldDirty();
    bool wasActive = raw->activeInHierarchy_;
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    if (scene_ && raw->scene_ != scene_) {
        // The whole subtree gets its scene and has its components registered before ActivateTree
        // is called. A node that already belongs to this scene, as when it comes from SetParent,
        // is not registered again.
        raw->SetSceneRecursive(scene_);
        if (raw->activeInHierarchy_) scene_->ActivateTree(raw);
    } else if (scene_ && wasActive != raw->activeInHierarchy_) {
        if (raw->activeInHierarchy_)
            scene_->ActivateTree(raw);
        else
            scene_->DeactivateTree(raw);
    }
    // Whatever joins a tree on its way out goes with it: freed with the tree, it must leave the
    // scene's lists with it too.
    if (destroying_ && !raw->destroying_) raw->MarkDestroyingRecursive();
    return raw;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    // Moving a node below itself would make a cycle of owners cut off from the tree, so such a
    // request is ignored, as is a move to the present parent.
    if (!newParent || newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;
    if (!parent_) return;  // a free tree's root is attached with AddChild
    if (newParent->scene_ != scene_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // The parent link is still set here, so the world pose can be computed although the node has
    // already left the sibling list. Until AddChild takes it, `self` is the sole owner.
    Affine2 world = WorldMatrix();
    float worldZ = worldZ_;
    parent_ = nullptr;
    // Re-attach with the world pose captured before the move.
    if (worldPositionStays) {
        world_ = world;
        worldZ_ = worldZ;
        worldDirty_ = false;
        Affine2 local = newParent->WorldMatrix().Inverse() * world;
        Vec2 p, s;
        float deg;
        Decompose(local, p, deg, s);
        localPosition_ = {p.x, p.y, worldZ - newParent->worldZ_};
        localEuler_.z = deg;
        localScale_ = {s.x, s.y, localScale_.z};
        ++localVersion_;
    }
    // The local pose has already been converted if that was asked for, so AddChild is told not to
    // do it again.
    newParent->AddChild(std::move(self), false);
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    // Only free trees can be taken apart this way: for a node in a scene the call returns null and
    // changes nothing.
    if (!child || child->parent_ != this || scene_) return nullptr;
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->MarkWorldDirty();
    out->UpdateActiveInHierarchy(true);
    return out;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    // The index is the final position, since the node is taken out before it is inserted: moving A
    // to 2 in A, B, C, D gives B, C, A, D. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    size_t pos = 0;
    while (cur && pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        // Empty parts are skipped, so "a//b" and "a/b/" find the same node as "a/b", and an empty
        // path returns this node.
        if (!part.empty()) {
            const Node* next = nullptr;
            // The first live child with the name wins and there is no backtracking: if it lacks
            // the next part, a later sibling of the same name is not tried.
            for (auto& c : cur->children_)
                if (c->name_ == part && !c->destroying_) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return const_cast<Node*>(cur);
}

void Node::SetLocalPosition(Vec3 p) {
    // Setting an equal value leaves both versions alone. localVersion_ counts changes to this
    // node's own pose, while worldVersion_ also changes when an ancestor moves.
    if (p == localPosition_) return;
    localPosition_ = p;
    ++localVersion_;
    MarkWorldDirty();
}
void Node::SetLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    ++localVersion_;
    MarkWorldDirty();
}
void Node::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    ++localVersion_;
    MarkWorldDirty();
}

Affine2 Node::LocalMatrix() const {
    // Only the z angle and the x and y scale take part; the other angles and the z scale are
    // stored but do not affect the matrix.
    return Affine2::TRS(localPosition_.xy(), localEuler_.z * kDeg2Rad, {localScale_.x, localScale_.y});
}

const Affine2& Node::WorldMatrix() const {
    if (worldDirty_) {
        if (parent_) {
            world_ = parent_->WorldMatrix() * LocalMatrix();
            // The parent's worldZ_ is current only because its WorldMatrix was called on the line
            // above. Depth simply adds up, without rotation or scale: parent 2 and local 3 give 5.
            worldZ_ = parent_->worldZ_ + localPosition_.z;
        } else {
            world_ = LocalMatrix();
            worldZ_ = localPosition_.z;
        }
        worldDirty_ = false;
    }
    return world_;
}

void Node::MarkWorldDirty() {
    // A dirty node's descendants are dirty too (a matrix is cleaned only after its parent's), so
    // the walk stops at the first node that already is.
    if (worldDirty_ && worldVersion_ != 0) return;
    worldDirty_ = true;
    // Further changes before the matrix is next read keep this version, because the early return
    // above catches them.
    worldVersion_ = gTransformCounter.fetch_add(1, std::memory_order_relaxed);
    for (auto& c : children_) c->MarkWorldDirty();
}

uint64_t Node::TransformVersion() const { return worldVersion_; }

Vec3 Node::Position() const {
    // This call must come before worldZ_ is used, as it refreshes that too.
    const Affine2& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Node::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->WorldMatrix().Inverse().Apply(p.xy());
    // The parent's worldZ_ was brought up to date by the WorldMatrix call above.
    SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
}

float Node::Rotation() const { return WorldMatrix().RotationDegrees(); }

void Node::SetRotation(float degrees) {
    float parentDeg = parent_ ? parent_->Rotation() : 0.0f;
    if (parent_ && parent_->WorldMatrix().Determinant() < 0) parentDeg = -parentDeg;
    SetLocalRotation(degrees - parentDeg);
}

Vec2 Node::TransformDirection(Vec2 local) const {
    // Only the rotation is applied, so the length of the vector is kept whatever the node's scale.
    float r = Rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

Vec2 Node::InverseTransformDirection(Vec2 world) const {
    float r = -Rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * world.x - s * world.y, s * world.x + c * world.y};
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    // The lookup uses the dynamic type of the object and may find nothing, in which case type_
    // stays null. The component must not be null, and its node and type are set before the scene
    // sees it.
    if (!raw->type_) raw->type_ = TypeRegistry::Instance().Find(typeid(*raw));
    components_.push_back(std::move(component));
    if (destroying_) raw->destroying_ = true;  // freed with its node, as above
    if (scene_) scene_->OnComponentAdded(raw);
    return raw;
}

void Node::Destroy() {
    if (scene_) {
        scene_->MarkDestroy(this);
    } else if (parent_) {
        // The returned owner is dropped at once, which deletes this node and its subtree; no
        // member may be touched after this call.
        parent_->DetachChild(this);  // a free tree: nothing runs, so free at once
    } else {
        // A free root belongs to whoever holds its unique_ptr, so it can only be marked here.
        MarkDestroyingRecursive();
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    // `scene` must not be null. A node's own components are registered before those of its
    // children.
    for (auto& c : components_) scene->Register(c.get());
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void Node::MarkDestroyingRecursive() {
    // This only sets flags and frees nothing; Find and the tree copy skip what is marked.
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& ch : children_) ch->MarkDestroyingRecursive();
}

}  // namespace Torvane::Engine
