/*
 * Counts holders beside each asset: Hold counts up, and Drop counts down and erases the entry once
 * nobody is left.
 */
#include "engine/assets/AssetCache.h"

namespace Torvane::Engine {

std::shared_ptr<const void> AssetCache::Find(const AssetCacheKey& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.asset;
}

// Storing again under a known key swaps the asset but keeps its holder count.
void AssetCache::Put(const AssetCacheKey& key, std::shared_ptr<const void> asset) { entries_[key].asset = std::move(asset); }

void AssetCache::Hold(const std::vector<AssetCacheKey>& keys) {
    for (auto& k : keys)
        if (auto it = entries_.find(k); it != entries_.end()) ++it->second.holders;
}

void AssetCache::Drop(const std::vector<AssetCacheKey>& keys) {
    for (auto& k : keys) {
        auto it = entries_.find(k);
        if (it == entries_.end()) continue;
        // With two holders 2 becomes 1 and the entry stays; the next Drop erases it.
        if (--it->second.holders <= 0) entries_.erase(it);
    }
}

}  // namespace Torvane::Engine
