/*
 * Turns strings into white images whose alpha holds the glyph shapes, and remembers the results.
 * Render looks in the cache, and on a miss lays the text out, rasterises it and stores the image;
 * Measure stops after the layout and keeps its sizes in a separate map. Both use the string
 * together with its full style as the key. Rasterize walks the layout's lines and runs, drawing
 * each run with SDL_ttf and merging its alpha into one block-sized image.
 */
#include "engine/render/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/text/FontLibrary.h"

namespace Torvane::Engine {

namespace {
// Limit on remembered sizes; Measure empties the whole map when it is reached.
constexpr size_t kMaxMeasures = 8192;
// Images are told apart by version across their whole life, as a backend may see a new image
// at the address of a freed one.
uint32_t NextImageVersion() {
    // The first version handed out is 1. The counter is a plain integer, which relies on the
    // main-thread rule of the class.
    static uint32_t v = 0;
    return ++v;
}
}  // namespace

TextRenderer& TextRenderer::Instance() {
    static TextRenderer renderer;
    return renderer;
}

// Images and sizes come from the same layout step, so they are cleared together; clearing one
// alone could leave a size that no longer matches a newly made image.
void TextRenderer::ClearCaches() {
    cache_.Clear();
    measures_.clear();
}

std::shared_ptr<const RenderedText> TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
    TextKey key{std::string(utf8), style};
    // A hit also skips the warning below, so a cached label with bad bytes does not log on each
    // draw.
    if (auto hit = cache_.Find(key)) return hit;
    TextLayoutResult layout = TextLayout::Build(utf8, style);
    if (layout.hadInvalidUtf8) Log::Warning("Text: invalid UTF-8 in a label; bad bytes are shown as U+FFFD");
    auto rendered = Rasterize(layout, style.align);
    // The key is moved away here, so it can't be used after this line.
    cache_.Put(std::move(key), rendered);
    return rendered;
}

Vec2 TextRenderer::Measure(std::string_view utf8, const TextStyle& style) {
    // The key holds the whole style, so the same text with another alignment is measured again
    // although its size is the same.
    TextKey key{std::string(utf8), style};
    auto it = measures_.find(key);
    if (it != measures_.end()) return it->second;
    TextLayoutResult layout = TextLayout::Build(utf8, style);
    Vec2 size{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    if (measures_.size() >= kMaxMeasures) measures_.clear();
    measures_.emplace(std::move(key), size);
    return size;
}

std::shared_ptr<const RenderedText> TextRenderer::Rasterize(const TextLayoutResult& layout, TextAlign align) {
    auto out = std::make_shared<RenderedText>();
    out->width = layout.width;
    out->height = layout.height;
    out->lineCount = static_cast<int>(layout.lines.size());
    out->lineHeight = layout.lineHeight;
    out->rightToLeft = layout.firstParagraphRtl;
    out->hadInvalidUtf8 = layout.hadInvalidUtf8;
    // Text without any width, such as bare line feeds, returns its height and line count but no
    // image, so users of the result must expect a null image.
    if (layout.width <= 0 || layout.height <= 0) return out;

    auto image = std::make_shared<Image>();
    image->width = layout.width;
    image->height = layout.height;
    // Colour is white in every pixel from the start, and only alpha changes below. The cast makes
    // the multiplication run in size_t instead of int.
    image->pixels.assign(static_cast<size_t>(image->width) * image->height, 0x00FFFFFFu);
    image->version = NextImageVersion();

    FontLibrary& lib = FontLibrary::Instance();
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        int x = 0;
        // A block of 101 with a line of 40 starts that line at 30.
        if (align == TextAlign::Center) x = (layout.width - line.width) / 2;
        if (align == TextAlign::Right) x = layout.width - line.width;
        const int top = static_cast<int>(li) * layout.lineHeight;
        for (const TextRun& run : line.runs) {
            TTF_Font* font = lib.Font(run.face, layout.pixelSize);
            if (!font || run.utf8.empty() || run.width <= 0) {
                x += run.width;
                continue;
            }
            TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font, run.script);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
            if (s) {
                // The pixel loop reads 32-bit ARGB values, so a surface in another format is
                // converted first.
                SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                        ? s
                                        : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb) {
                    // Puts all fonts of a line on one baseline: with a layout ascent of 40, a font
                    // whose ascent is 30 is drawn 10 pixels lower.
                    const int dy = top + layout.ascent - TTF_FontAscent(font);
                    for (int sy = 0; sy < argb->h; ++sy) {
                        int ty = dy + sy;
                        if (ty < 0 || ty >= image->height) continue;
                        // The pitch is in bytes and may include padding, so the row is found with
                        // byte arithmetic before the cast.
                        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                                sy * argb->pitch);
                        uint32_t* dst = image->pixels.data() + static_cast<size_t>(ty) * image->width;
                        for (int sx = 0; sx < argb->w; ++sx) {
                            int tx = x + sx;
                            // A glyph surface can reach beyond the width the layout measured; what
                            // falls outside the image is cut off.
                            if (tx < 0 || tx >= image->width) continue;
                            uint32_t a = src[sx] >> 24;
                            if (!a) continue;
                            uint32_t da = dst[tx] >> 24;
                            // Combines coverage where runs overlap, without passing 255: 128 over
                            // 128 gives 128 + 63 = 191.
                            uint32_t na = a + da * (255 - a) / 255;
                            dst[tx] = (na << 24) | 0x00FFFFFFu;
                        }
                    }
                    // Freed only if the conversion made a second surface; otherwise argb is s,
                    // which is freed just below.
                    if (argb != s) SDL_FreeSurface(argb);
                }
                SDL_FreeSurface(s);
            }
            // Moves on by the measured width, not the surface's, so runs end where line.width says
            // they do.
            x += run.width;
        }
    }
    out->image = std::move(image);
    return out;
}

}  // namespace Torvane::Engine
