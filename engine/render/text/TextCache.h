#pragma once
// Rendered strings by (text, style), least recently used out first once the pixels held pass a
// budget. A hit is a hash lookup and a list splice: well under a microsecond.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text/RenderedText.h"
#include "engine/render/text/TextStyle.h"

namespace Torvane::Engine {

struct TextKey {
    std::string text;
    TextStyle style;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const noexcept;
};

class TextCache {
public:
    explicit TextCache(size_t budgetBytes = 48u << 20) : budget_(budgetBytes) {}

    std::shared_ptr<const RenderedText> Find(const TextKey& key);
    void Put(TextKey key, std::shared_ptr<const RenderedText> value);
    void Clear();
    size_t Size() const { return map_.size(); }
    size_t Bytes() const { return bytes_; }
    size_t Hits() const { return hits_; }
    size_t Misses() const { return misses_; }

private:
    struct Entry {
        std::shared_ptr<const RenderedText> value;
        std::list<const TextKey*>::iterator order;
        size_t bytes;
    };
    static size_t BytesOf(const RenderedText& t);
    size_t budget_;
    size_t bytes_ = 0;
    size_t hits_ = 0, misses_ = 0;
    std::unordered_map<TextKey, Entry, TextKeyHash> map_;
    std::list<const TextKey*> order_;  // most recent first
};

}  // namespace Torvane::Engine
