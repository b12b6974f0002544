#pragma once
// Builds a template's node tree from its JSON. A node is
//
//   {"name": "Red", "active": true, "layer": 0,
//    "transform": {"position": [x, y(, z)], "rotation": degrees or [x, y, z], "scale": [x, y(, z)]},
//    "components": [{"type": "Cat", "enabled": true, ...settings}],
//    "children": [ ...nodes ]}
//
// or an instance of another template, which copies that template's tree and then changes it:
//
//   {"prefab": "Assets/Prefabs/Cat.prefab", "name": ..., "active": ..., "layer": ..., "transform": ...,
//    "overrides": {"Cat": {...settings}, "Body/Head:Sprite": {...settings}},
//    "components": [...added], "children": [...added]}
//
// An override's key is a component type on the instance's root, or "path:Type" for a node below
// it. A setting that names another object of the template is {"ref": "path/below/root"} with an
// optional "type" to pick a component; references are resolved once the whole tree stands
// (instances included), so they may point forwards. Every key is checked: an unknown key, type
// or setting, a value of the wrong type or a reference to nothing fails the whole build with the
// value's JSON path, and the half-made tree is freed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Node.h"

namespace Torvane::Engine {

class TemplateBuilder {
public:
    // The prototype of a template that `key` names. Throws a LoadError that already names that
    // template's key and file.
    using NestedLookup = std::function<const Node&(const std::string& key)>;

    // `rootName` names the root when the document gives no "name".
    static std::unique_ptr<Node> Build(const Json& doc, const std::string& rootName, const NestedLookup& nested);

    // The keys of the templates that `doc` instances directly, in document order.
    static void CollectInstanceKeys(const Json& doc, std::vector<std::string>& out);
};

}  // namespace Torvane::Engine
