#pragma once
// Where skeleton players find their data by asset key: first the data added here (tests, tools),
// then the resolver if one is set, else the engine's asset store (a skeleton it has not loaded
// yet is read at once on the main thread; preloading it keeps that off the frame). A key that
// cannot be found or loaded gives null, with the store's error in the log.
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
