#pragma once
// Loads assets by key through the engine's asset store. Completions and failures arrive on the
// main thread in a later frame; a load without an error callback fails silently. Every handle is
// kept in `handleList` so the whole set can be released at once; nothing releases on its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

namespace Torvane::Util {

class LoadUtil {
public:
    template <class T>
    using LoadComplete = std::function<void(std::shared_ptr<const T>)>;
    using LoadError = std::function<void(const Engine::LoadError&)>;

    template <class T>
    static void LoadRes(const std::string& key, LoadComplete<T> complete, LoadError error = {}) {
        Engine::AssetStore* store = Engine::AssetStore::Current();
        if (!store) {
            // No store means no engine run: report like any failed load.
            if (error) error(Engine::LoadError("cannot load \"" + key + "\": no asset store"));
            return;
        }
        handleList.push_back(store->Load<T>(key, std::move(complete), std::move(error)));
    }

    template <class T>
    static void LoadResAll(const std::vector<std::string>& keys,
                           std::function<void(std::vector<std::shared_ptr<const T>>)> complete, LoadError error = {}) {
        Engine::AssetStore* store = Engine::AssetStore::Current();
        if (!store) {
            if (error) error(Engine::LoadError("cannot load assets: no asset store"));
            return;
        }
        handleList.push_back(store->LoadAll<T>(keys, std::move(complete), std::move(error)));
    }

    // Releases every handle still valid; the list keeps them (released ones are skipped).
    static void ReleaseAllRes();
    static size_t HandleCount() { return handleList.size(); }
    static void Reset() { handleList.clear(); }

private:
    static inline std::vector<Engine::AssetHandle> handleList;
};

}  // namespace Torvane::Util
