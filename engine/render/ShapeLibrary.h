#pragma once
// Tessellated art, built once and shared: shape-set assets by key, and inline shape sets (a
// sprite renderer's own shapes, a skeleton's attachments) by content, so a hundred copies of one
// template tessellate their art once. Main thread only.
//
// A key that cannot be loaded (missing file, bad JSON, a refused key) is logged once and gives an
// empty mesh: the sprite draws nothing, the game goes on.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/ShapeDef.h"
#include "engine/render/ShapeMesh.h"

namespace Torvane::Engine {

class ShapeLibrary {
public:
    // Reads the shape set of an asset key (by default through the asset store); throws
    // (LoadError or std::exception) on failure.
    using Loader = std::function<std::shared_ptr<const ShapeSet>(const std::string& key)>;

    static ShapeLibrary& Instance();

    // Replaces how keys are read (the asset store, or a test's table). Forgets cached keys.
    void SetLoader(Loader loader);
    // The mesh of a shape-set asset, loaded and tessellated on first use. Never null.
    std::shared_ptr<const ShapeMesh> ByKey(const std::string& key);
    // The mesh of an inline set; `owner` names it in log lines. Never null.
    std::shared_ptr<const ShapeMesh> ByContent(const ShapeSet& set, const std::string& owner);
    // Whether `key` loaded (after ByKey).
    bool Failed(const std::string& key) const;

    // The anti-aliasing fringe given to filled shapes (world units; 0, the default: none).
    // Forgets every mesh. Windowed runs turn it on; SDL's software renderer pays about a
    // microsecond a fringe triangle, so headless pictures go without.
    void SetFeather(float worldUnits);
    float Feather() const { return feather_; }

    void Clear();
    size_t KeyCount() const { return byKey_.size(); }
    size_t ContentCount() const { return byContent_.size(); }

private:
    ShapeLibrary();
    struct ContentEntry {
        ShapeSet set;
        std::shared_ptr<const ShapeMesh> mesh;
    };
    Loader loader_;
    float feather_;
    std::unordered_map<std::string, std::shared_ptr<const ShapeMesh>> byKey_;
    std::unordered_map<std::string, bool> failed_;
    std::unordered_multimap<size_t, ContentEntry> byContent_;
};

// Equality of shape data, member by member.
bool SameShapes(const ShapeSet& a, const ShapeSet& b);
size_t HashShapes(const ShapeSet& set);

}  // namespace Torvane::Engine
