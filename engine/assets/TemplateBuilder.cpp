/*
 * Turns a template's parsed JSON into a Node tree that belongs to no scene, in two passes.
 * BuildNode creates a node or clones a prototype, applies its keys and recurses into its children,
 * while one ReadContext follows the current JSON path for error messages and holds the references
 * met on the way. ResolveReferences then looks those up from the finished root, since a target may
 * be built after the setting that names it. Errors leave as exceptions, and unique_ptr ownership
 * frees whatever was built. CollectInstanceKeys stands apart: it lists the templates a document
 * instances without building anything.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

namespace {

// Each branch starts from the node's current value and hands it to the codec, so a part the codec
// leaves alone keeps what the node had. On an instance that is the template's transform, not the
// defaults.
void ReadTransform(const Json& j, Node& node, ReadContext& ctx) {
    ctx.Expect(j.is_object(), "a transform object", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        PathScope scope(ctx, key);
        if (key == "position") {
            Vec3 p = node.LocalPosition();
            FieldCodec<Vec3>::Read(*it, p, ctx);
            node.SetLocalPosition(p);
        } else if (key == "rotation") {
            Vec3 e = node.LocalEulerAngles();
            // A bare number replaces the z angle only: 90 on a node with angles (10, 0, 0) gives
            // (10, 0, 90).
            if (it->is_number())
                e.z = it->get<float>();
            else
                FieldCodec<Vec3>::Read(*it, e, ctx);
            node.SetLocalEulerAngles(e);
        } else if (key == "scale") {
            Vec3 sc = node.LocalScale();
            FieldCodec<Vec3>::Read(*it, sc, ctx);
            node.SetLocalScale(sc);
        } else {
            ctx.Fail("unknown key '" + key + "' in a transform");
        }
    }
}

// Reads one of the keys every node may carry, instance or not; false for any other key.
bool ReadNodeBasic(const std::string& key, const Json& v, Node& node, ReadContext& ctx) {
    if (key == "name") {
        PathScope scope(ctx, "name");
        std::string name;
        FieldCodec<std::string>::Read(v, name, ctx);
        // Slashes separate the steps of a node path, so a name holding one could not be reached by
        // an override or a reference.
        if (name.empty() || name.find('/') != std::string::npos) ctx.Fail("a node name must be non-empty and hold no '/'");
        node.SetName(std::move(name));
    } else if (key == "active") {
        PathScope scope(ctx, "active");
        bool active = true;
        FieldCodec<bool>::Read(v, active, ctx);
        node.SetActive(active);
    } else if (key == "layer") {
        PathScope scope(ctx, "layer");
        int layer = 0;
        FieldCodec<int>::Read(v, layer, ctx);
        if (layer < 0 || layer > 31) ctx.Fail("a layer is a number from 0 to 31");
        node.SetLayer(layer);
    } else if (key == "transform") {
        PathScope scope(ctx, "transform");
        ReadTransform(v, node, ctx);
    } else {
        return false;
    }
    return true;
}

// A missing "enabled" leaves the component alone: as created for a new one, as the template set it
// for an override.
void ReadEnabled(const Json& j, Component& c, ReadContext& ctx) {
    if (auto it = j.find("enabled"); it != j.end()) {
        PathScope scope(ctx, "enabled");
        bool enabled = true;
        FieldCodec<bool>::Read(*it, enabled, ctx);
        c.SetEnabled(enabled);
    }
}

// Each component stays in a local unique_ptr until its settings are read, so a failure midway
// leaves no half-read component on the node.
void ReadComponents(const Json::const_iterator& it, Node& node, ReadContext& ctx) {
    PathScope list(ctx, "components");
    ctx.Expect(it->is_array(), "an array of components", *it);
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& cj = (*it)[i];
        PathScope scope(ctx, i);
        ctx.Expect(cj.is_object(), "a component object {\"type\": name, ...settings}", cj);
        auto type = cj.find("type");
        if (type == cj.end()) ctx.Fail("a component needs a \"type\"");
        std::string typeName;
        {
            PathScope ts(ctx, "type");
            FieldCodec<std::string>::Read(*type, typeName, ctx);
            const TypeInfo* t = TypeRegistry::Instance().Find(typeName);
            // Checked inside the "type" scope so that the error points at that key. The second
            // lookup below goes unchecked and relies on Fail not returning.
            if (!t || !t->create) ctx.Fail("unknown component type '" + typeName + "'");
        }
        const TypeInfo* t = TypeRegistry::Instance().Find(typeName);
        std::unique_ptr<Component> c = t->create();
        ReadEnabled(cj, *c, ctx);
        // The listed keys are handled by this function, so ReadFields must not take them for
        // unknown settings.
        t->ReadFields(t->fromComponent(c.get()), cj, ctx, {"type", "enabled"});
        node.AddComponent(std::move(c));
    }
}

// Returns the first exact name match, or null; the node keeps ownership. If a node has two
// components of one type, overrides and typed references reach only the first.
Component* FindComponentOfType(const Node& node, std::string_view typeName) {
    for (auto& c : node.Components())
        if (c->Type() && c->Type()->name == typeName) return c.get();
    return nullptr;
}

void ApplyOverrides(const Json& j, Node& instance, ReadContext& ctx) {
    PathScope scope(ctx, "overrides");
    ctx.Expect(j.is_object(), "an object of overrides by component type", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        PathScope key(ctx, it.key());
        const std::string& k = it.key();
        // The last colon splits the key: "Body/Head:Sprite" gives path "Body/Head" and type
        // "Sprite", while "a:b:Cat" gives "a:b" and "Cat". Without a colon the whole key is the
        // type and the path is empty, meaning the instance's root.
        size_t colon = k.rfind(':');
        std::string path = colon == std::string::npos ? std::string() : k.substr(0, colon);
        std::string typeName = colon == std::string::npos ? k : k.substr(colon + 1);
        Node* target = instance.Find(path);
        if (!target) ctx.Fail("no node '" + path + "' in the instance");
        Component* c = FindComponentOfType(*target, typeName);
        if (!c)
            ctx.Fail("the instance has no component '" + typeName + "'" +
                     (path.empty() ? std::string(" on its root") : " on '" + path + "'"));
        ctx.Expect(it->is_object(), "an object of settings", *it);
        ReadEnabled(*it, *c, ctx);
        c->Type()->ReadFields(c->Type()->fromComponent(c), *it, ctx, {"enabled"});
    }
}

// Declared ahead because ReadChildren and BuildNode call each other.
std::unique_ptr<Node> BuildNode(const Json& j, ReadContext& ctx, const TemplateBuilder::NestedLookup& nested,
                                const std::string& defaultName);

void ReadChildren(const Json::const_iterator& it, Node& node, ReadContext& ctx,
                  const TemplateBuilder::NestedLookup& nested) {
    PathScope list(ctx, "children");
    ctx.Expect(it->is_array(), "an array of nodes", *it);
    for (size_t i = 0; i < it->size(); ++i) {
        PathScope scope(ctx, i);
        node.AddChild(BuildNode((*it)[i], ctx, nested, "Node"));
    }
}

std::unique_ptr<Node> BuildNode(const Json& j, ReadContext& ctx, const TemplateBuilder::NestedLookup& nested,
                                const std::string& defaultName) {
    ctx.Expect(j.is_object(), "a node object", j);
    std::unique_ptr<Node> node;
    auto prefab = j.find("prefab");
    const bool instance = prefab != j.end();
    if (instance) {
        PathScope scope(ctx, "prefab");
        std::string key;
        FieldCodec<std::string>::Read(*prefab, key, ctx);
        const Node* proto = nullptr;
        try {
            proto = &nested(key);
        } catch (const LoadError& e) {
            // The caught message describes the nested template's trouble; this adds which instance
            // asked for it and where in this document.
            ctx.Fail(std::string("in the instance of \"") + key + "\": " + e.what());
        }
        // All later changes go to this copy, so the prototype stays as it was for other instances.
        node = CloneTree(*proto);
    } else {
        node = std::make_unique<Node>(defaultName);
    }
    // One walk over the keys, in document order; components and children come after the rest
    // so that overrides see the instance as its template made it.
    Json::const_iterator components = j.end(), children = j.end(), overrides = j.end();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (ReadNodeBasic(key, *it, *node, ctx)) continue;
        if (key == "components") {
            components = it;
        } else if (key == "children") {
            children = it;
        } else if (instance && key == "overrides") {
            overrides = it;
        } else if (!(instance && key == "prefab")) {
            // "overrides" on a node without "prefab" also ends up here, as there is nothing to
            // override.
            PathScope scope(ctx, key);
            ctx.Fail("unknown key '" + key + "' in " + (instance ? "a template instance" : "a node"));
        }
    }
    // Running first also means an override cannot reach a component or child that this same node
    // adds.
    if (overrides != j.end()) ApplyOverrides(*overrides, *node, ctx);
    if (components != j.end()) ReadComponents(components, *node, ctx);
    if (children != j.end()) ReadChildren(children, *node, ctx, nested);
    return node;
}

// Paths start at the root of the template being built, even for a reference written inside an
// instance's overrides. The PathScopes around each setting have closed by now, so errors take
// their location from r.where instead of ctx.
void ResolveReferences(Node& root, ReadContext& ctx) {
    for (auto& r : ctx.refs) {
        Node* target = root.Find(r.path);
        if (!target) throw LoadError(r.where, "dangling reference: no node '" + r.path + "' below the template root");
        Component* component = nullptr;
        if (!r.typeName.empty()) {
            if (!TypeRegistry::Instance().Find(r.typeName))
                throw LoadError(r.where, "unknown component type '" + r.typeName + "' in a reference");
            component = FindComponentOfType(*target, r.typeName);
            if (!component)
                throw LoadError(r.where, "dangling reference: node '" + r.path + "' has no component '" + r.typeName + "'");
        }
        // The component is null when the reference gave no type. A false result means the target
        // does not suit the setting, and the message depends on whether a type was named.
        if (!r.assign(target, component))
            throw LoadError(
                r.where, component
                             ? "the component '" + r.typeName + "' on '" + r.path + "' is not of the kind this setting holds"
                             : "dangling reference: node '" + r.path + "' has no component of the kind this setting holds");
    }
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const Json& doc, const std::string& rootName, const NestedLookup& nested) {
    ReadContext ctx;
    std::unique_ptr<Node> root = BuildNode(doc, ctx, nested, rootName);
    ResolveReferences(*root, ctx);
    return root;
}

// Visits only this document's own nodes, not the templates they name. Values of the wrong shape
// are skipped silently, since Build reports them.
void TemplateBuilder::CollectInstanceKeys(const Json& doc, std::vector<std::string>& out) {
    if (!doc.is_object()) return;
    if (auto p = doc.find("prefab"); p != doc.end() && p->is_string()) {
        std::string key = p->get<std::string>();
        // Entries already in out count as duplicates too: instances of A, B and A add A and B once
        // each.
        if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(std::move(key));
    }
    if (auto c = doc.find("children"); c != doc.end() && c->is_array())
        for (const Json& child : *c) CollectInstanceKeys(child, out);
}

}  // namespace Torvane::Engine
