/*
 * Keeps rendered strings in a hash map, with a list that orders them by last use. The list holds
 * pointers to the keys inside the map, which stay put when an unordered_map rehashes, so each
 * entry and its list node must be added and removed together. Find moves a hit to the front; Put
 * adds at the front and evicts from the back.
 */
#include "engine/render/text/TextCache.h"

#include <functional>

namespace Torvane::Engine {

size_t TextKeyHash::operator()(const TextKey& k) const noexcept {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    const TextStyle& s = k.style;
    // Packs three small fields into one word: size 24 with wrap width 300 gives 24 + 300 * 1048576
    // before the alignment is added.
    mix(static_cast<size_t>(s.pixelSize) | (static_cast<size_t>(s.wrapWidth) << 20) | (static_cast<size_t>(s.align) << 40));
    mix(static_cast<size_t>(s.maxHeight));
    mix(std::hash<float>{}(s.lineSpacing));
    if (!s.language.empty()) mix(std::hash<std::string_view>{}(s.language));
    return h;
}

size_t TextCache::BytesOf(const RenderedText& t) {
    return sizeof(RenderedText) + (t.image ? t.image->pixels.size() * sizeof(uint32_t) : 0);
}

std::shared_ptr<const RenderedText> TextCache::Find(const TextKey& key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    order_.splice(order_.begin(), order_, it->second.order);
    return it->second.value;
}

void TextCache::Put(TextKey key, std::shared_ptr<const RenderedText> value) {
    auto existing = map_.find(key);
    if (existing != map_.end()) {
        bytes_ -= existing->second.bytes;
        order_.erase(existing->second.order);
        map_.erase(existing);
    }
    size_t bytes = BytesOf(*value);
    auto [it, inserted] = map_.emplace(std::move(key), Entry{std::move(value), {}, bytes});
    // Points at the key stored in the map, since the parameter has been moved from.
    order_.push_front(&it->first);
    it->second.order = order_.begin();
    bytes_ += bytes;
    // Keep at least the newest entry, however large.
    while (bytes_ > budget_ && order_.size() > 1) {
        // The lookup needs the key that the list points to, so it comes before the entry is
        // erased. Callers still holding the text keep it alive through their shared_ptr.
        auto victim = map_.find(*order_.back());
        bytes_ -= victim->second.bytes;
        order_.pop_back();
        map_.erase(victim);
    }
}

void TextCache::Clear() {
    map_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace Torvane::Engine
