#pragma once
// A loaded template (".prefab"): a prototype node tree that is never part of a scene. Callers
// make live copies with Instantiate(asset->Root(), parent).
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace Torvane::Engine {

class TemplateAsset {
public:
    TemplateAsset(std::string key, std::unique_ptr<Node> root) : key_(std::move(key)), root_(std::move(root)) {}

    const std::string& Key() const { return key_; }
    const Node& Root() const { return *root_; }

private:
    std::string key_;
    std::unique_ptr<Node> root_;
};

}  // namespace Torvane::Engine
