#pragma once
// Where skeleton players find their data by asset key. The asset store sets a resolver (its
// loaded skeletons); tests and tools may add data under a key directly. Keys added here win over
// the resolver.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonData.h"

namespace Torvane::Engine {

class SkeletonCatalog : public EngineService {
public:
    using Resolver = std::function<std::shared_ptr<const SkeletonData>(const std::string& key)>;

    static SkeletonCatalog& Install(Engine& engine);
    // The catalog of the running engine (installed on first use); null when no engine runs.
    static SkeletonCatalog* Current();

    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    void Add(const std::string& key, std::shared_ptr<const SkeletonData> data) { added_[key] = std::move(data); }
    void Remove(const std::string& key) { added_.erase(key); }
    // Null when the key is unknown.
    std::shared_ptr<const SkeletonData> Find(const std::string& key) const;

private:
    Resolver resolver_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> added_;
};

}  // namespace Torvane::Engine
