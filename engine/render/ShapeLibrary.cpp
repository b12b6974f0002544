/*
 * Turns shape sets into tessellated meshes and hands out shared pointers to them, so equal art is
 * tessellated once. Keyed requests go through a replaceable loader and are cached under the key,
 * failures included. Inline sets are found by hash and then confirmed by full comparison. Both
 * paths tessellate with the current feather, so changing it empties both caches; meshes that
 * callers still hold live on unchanged.
 */
#include "engine/render/ShapeLibrary.h"

#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "engine/render/Tessellator.h"

namespace Torvane::Engine {

namespace {

// Through the engine's asset store when there is one; else straight from the default content
// folder (tools and tests without a store), with the same key rules and error messages.
std::shared_ptr<const ShapeSet> ReadFromContent(const std::string& key) {
    if (AssetStore* store = AssetStore::Current()) return store->LoadNow<ShapeSet>(key);
    ContentRoot root;
    std::filesystem::path file = root.Resolve(key);
    Json j = JsonReader::Parse(JsonReader::ReadFile(file));
    auto set = std::make_shared<ShapeSet>();
    ReadContext ctx;
    FieldCodec<ShapeSet>::Read(j, *set, ctx);
    return set;
}

// Folds the object's raw bytes into `h` one by one, so order matters. T must be trivially copyable
// and without padding, whose bytes could differ between equal values.
template <class T>
void Mix(size_t& h, const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
}

}  // namespace

// Decides whether two sets may share a mesh. A field added to ShapeDef must be compared here, or
// sets differing only in it would get the same mesh; leaving it out of HashShapes would only cause
// more collisions.
bool SameShapes(const ShapeSet& a, const ShapeSet& b) {
    if (a.shapes.size() != b.shapes.size() || !(a.pivot == b.pivot) || !(a.size == b.size)) return false;
    for (size_t i = 0; i < a.shapes.size(); ++i) {
        const ShapeDef &x = a.shapes[i], &y = b.shapes[i];
        if (x.kind != y.kind || !(x.center == y.center) || !(x.size == y.size) || x.rotation != y.rotation ||
            x.cornerRadius != y.cornerRadius || x.points != y.points || x.closed != y.closed ||
            x.strokeWidth != y.strokeWidth || !(x.fill == y.fill) || !(x.outline == y.outline) ||
            x.outlineWidth != y.outlineWidth)
            return false;
    }
    return true;
}

size_t HashShapes(const ShapeSet& set) {
    size_t h = 1469598103934665603ull;
    Mix(h, set.pivot);
    Mix(h, set.size);
    for (auto& s : set.shapes) {
        Mix(h, s.kind);
        Mix(h, s.center);
        Mix(h, s.size);
        Mix(h, s.rotation);
        Mix(h, s.cornerRadius);
        for (Vec2 p : s.points) Mix(h, p);
        Mix(h, s.closed);
        Mix(h, s.strokeWidth);
        Mix(h, s.fill);
        Mix(h, s.outline);
        Mix(h, s.outlineWidth);
    }
    return h;
}

ShapeLibrary& ShapeLibrary::Instance() {
    static ShapeLibrary library;
    return library;
}

ShapeLibrary::ShapeLibrary() : loader_(&ReadFromContent), feather_(0) {}

void ShapeLibrary::SetFeather(float worldUnits) {
    feather_ = worldUnits > 0 ? worldUnits : 0;
    Clear();
}

void ShapeLibrary::SetLoader(Loader loader) {
    loader_ = loader ? std::move(loader) : Loader(&ReadFromContent);
    // Inline meshes stay, since they never came through the loader.
    byKey_.clear();
    failed_.clear();
}

std::shared_ptr<const ShapeMesh> ShapeLibrary::ByKey(const std::string& key) {
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    std::shared_ptr<const ShapeMesh> mesh;
    try {
        std::shared_ptr<const ShapeSet> set = loader_(key);
        if (!set) throw LoadError(key + ": no such shape set");
        mesh = std::make_shared<ShapeMesh>(Tessellator::Tessellate(*set, key, feather_));
        failed_.erase(key);
    } catch (const std::exception& e) {
        Log::Error(std::string("render: cannot load shape set '") + key + "': " + e.what());
        // The empty mesh is cached below like a good one, so later calls neither retry nor log
        // again until SetLoader, SetFeather or Clear forgets the key.
        mesh = std::make_shared<ShapeMesh>();
        failed_[key] = true;
    }
    byKey_[key] = mesh;
    return mesh;
}

bool ShapeLibrary::Failed(const std::string& key) const { return failed_.count(key) > 0; }

std::shared_ptr<const ShapeMesh> ShapeLibrary::ByContent(const ShapeSet& set, const std::string& owner) {
    size_t h = HashShapes(set);
    // Different sets can share a hash, hence the multimap: with two colliding sets, both entries
    // are compared before a third is added.
    auto range = byContent_.equal_range(h);
    for (auto it = range.first; it != range.second; ++it)
        if (SameShapes(it->second.set, set)) return it->second.mesh;
    // The entry keeps its own copy of the set to compare against later. `owner` is not part of the
    // match, so the first caller's name is the one used.
    ContentEntry e{set, std::make_shared<ShapeMesh>(Tessellator::Tessellate(set, owner, feather_))};
    auto mesh = e.mesh;
    byContent_.emplace(h, std::move(e));
    return mesh;
}

void ShapeLibrary::Clear() {
    byKey_.clear();
    failed_.clear();
    byContent_.clear();
}

}  // namespace Torvane::Engine
