#pragma once
// Loaded assets by C++ type and key, with a count of the load handles holding each. An entry
// nobody holds (loaded synchronously, or built as part of another template) stays for the run;
// an entry whose last holder lets go is dropped. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Torvane::Engine {

using AssetCacheKey = std::pair<std::type_index, std::string>;

class AssetCache {
public:
    std::shared_ptr<const void> Find(const AssetCacheKey& key) const;
    void Put(const AssetCacheKey& key, std::shared_ptr<const void> asset);
    void Hold(const std::vector<AssetCacheKey>& keys);
    void Drop(const std::vector<AssetCacheKey>& keys);
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<const void> asset;
        int holders = 0;
    };
    std::map<AssetCacheKey, Entry> entries_;
};

}  // namespace Torvane::Engine
