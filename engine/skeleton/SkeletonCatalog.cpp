/*
 * Installs one catalog per engine on demand and turns a key into shared skeleton data; an
 * exception thrown by the store's load ends as a log line and a null.
 */
#include "engine/skeleton/SkeletonCatalog.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAsset.h"

namespace Torvane::Engine {

SkeletonCatalog& SkeletonCatalog::Install(Engine& engine) {
    if (auto* c = engine.Service<SkeletonCatalog>()) return *c;
    return *engine.SetService(std::make_unique<SkeletonCatalog>());
}

SkeletonCatalog* SkeletonCatalog::Current() {
    Engine* e = Engine::Current();
    return e ? &Install(*e) : nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonCatalog::Find(const std::string& key) const {
    if (auto it = added_.find(key); it != added_.end()) return it->second;
    // A resolver has the last word: even a null from it is returned as it is, and the asset store
    // is not tried.
    if (resolver_) return resolver_(key);
    AssetStore* store = AssetStore::Current();
    if (!store) return nullptr;
    if (auto cached = store->Cached<SkeletonData>(key)) return cached;
    try {
        return store->LoadNow<SkeletonData>(key);
    } catch (const LoadError& e) {
        Log::Error(e.what());
    } catch (const std::exception& e) {
        Log::Error("cannot load skeleton \"" + key + "\": " + e.what());
    }
    return nullptr;
}

}  // namespace Torvane::Engine
