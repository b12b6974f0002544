/*
 * Copies a node tree in two passes and can attach the result to a scene. CopyNode builds the copy
 * depth first, recording each copied node and component beside its original in a RemapTable.
 * CloneTree then re-points the references of the copied components, which has to wait for the
 * whole tree because a component may refer to a node that is copied later.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {
struct Copied {
    const TypeInfo* type;
    Component* copy;
};

std::unique_ptr<Node> CopyNode(const Node& src, RemapTable& table, std::vector<Copied>& comps) {
    auto dst = std::make_unique<Node>(src.Name());
    table.map[&src] = dst.get();
    dst->SetActive(src.ActiveSelf());
    dst->SetLayer(src.Layer());
    dst->SetLocalPosition(src.LocalPosition());
    dst->SetLocalEulerAngles(src.LocalEulerAngles());
    dst->SetLocalScale(src.LocalScale());
    for (auto& c : src.Components()) {
        // A skipped component gets no table entry, so a copied reference to it keeps the original
        // as its target.
        if (c->IsDestroying()) continue;
        const TypeInfo* t = c->Type();
        if (!t || !t->create) {
            Log::Warning("Instantiate: component " + c->TypeName() + " on '" + src.Path() +
                         "' is not a registered type and is not copied");
            continue;
        }
        std::unique_ptr<Component> copy = t->create();
        t->CopyFields(t->fromComponent(const_cast<Component*>(c.get())), t->fromComponent(copy.get()));
        copy->SetEnabled(c->Enabled());
        // These raw pointers outlive the move below: the node takes over the unique_ptr, and the
        // component stays at its address.
        table.map[c.get()] = copy.get();
        comps.push_back({t, copy.get()});
        dst->AddComponent(std::move(copy));
    }
    for (auto& child : src.Children()) {
        if (child->IsDestroying()) continue;
        dst->AddChild(CopyNode(*child, table, comps));
    }
    return dst;
}
}  // namespace

std::unique_ptr<Node> CloneTree(const Node& source) {
    RemapTable table;
    std::vector<Copied> comps;
    auto root = CopyNode(source, table, comps);
    for (auto& c : comps) c.type->RemapFields(c.type->fromComponent(c.copy), table);
    return root;
}

Node* Instantiate(const Node& source, Node* parent, bool worldPositionStays) {
    if (!parent || !parent->GetScene()) {
        Log::Error("Instantiate: the parent is not in a scene");
        return nullptr;
    }
    // The copy is complete before it is attached, so a tree can be copied under one of its own
    // nodes without endless recursion.
    return parent->GetScene()->Attach(CloneTree(source), parent, worldPositionStays);
}

}  // namespace Torvane::Engine
