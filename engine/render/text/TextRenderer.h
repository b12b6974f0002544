#pragma once
// The one entry point for drawing text: sets a string (TextLayout), rasterises it with SDL2_ttf
// into a CPU image the draw list can carry, and caches the result. Works without a window or
// renderer (headless runs and tests render text too: it is CPU work). Main thread only.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/text/RenderedText.h"
#include "engine/render/text/TextCache.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"

namespace Torvane::Engine {

class TextRenderer {
public:
    static TextRenderer& Instance();

    // The rendered string, from the cache when it was set before with the same style.
    std::shared_ptr<const RenderedText> Render(std::string_view utf8, const TextStyle& style);
    // Size in pixels of the block the string would fill, without rasterising (cached too).
    Vec2 Measure(std::string_view utf8, const TextStyle& style);
    // Rasterises a layout (no cache).
    static std::shared_ptr<const RenderedText> Rasterize(const TextLayoutResult& layout, TextAlign align);

    TextCache& Cache() { return cache_; }
    void ClearCaches();

private:
    TextRenderer() = default;
    TextCache cache_;
    std::unordered_map<TextKey, Vec2, TextKeyHash> measures_;
};

}  // namespace Torvane::Engine
