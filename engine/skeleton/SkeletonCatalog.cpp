#include "engine/skeleton/SkeletonCatalog.h"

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
    return resolver_ ? resolver_(key) : nullptr;
}

}  // namespace Torvane::Engine
