/*
 * Draws a frame's list through an SDL renderer, with one path for hardware and one for software.
 * The hardware path clears the target and sends every batch as indexed geometry. The software path
 * flattens the list into the damage tracker's next frame, marks triangle pairs that form
 * rectangles, and redraws only the changed areas when it can. Opaque fills there may write
 * straight into the surface, so triangles waiting in vertices_ and commands queued in SDL must be
 * flushed first to keep the draw order. Both paths share the texture cache, which is swept after
 * each frame.
 */
#include "engine/render/SdlListDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The test is written as !(v > 0) so that a NaN
// also becomes 0 and never reaches the cast.
Uint8 Channel(float v) {
    // Not lround: this runs four times a vertex, and the two agree but at exact halves.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

SDL_Vertex Convert(const DrawVertex& v) {
    return SDL_Vertex{{v.position.x, v.position.y},
                      {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                      {v.uv.x, v.uv.y}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether triangles t0 and t1 (three indices each) make one axis-aligned rectangle of one
// colour; if so, `rect` is the pixel area the software renderer's triangles would cover.
bool AxisRect(const std::vector<SDL_Vertex>& v, const int* t0, const int* t1, SDL_Rect& rect) {
    const SDL_Color& c = v[t0[0]].color;
    // Gathers the distinct x and y values of the six vertices, taking values within a thousandth
    // of a pixel as equal. A third value on either axis means the shape cannot be an axis-aligned
    // rectangle.
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    const int* tris[2] = {t0, t1};
    for (const int* t : tris)
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& p = v[t[k]];
            if (!SameColor(p.color, c)) return false;
            bool seen = false;
            for (int i = 0; i < nx; ++i) seen = seen || std::fabs(xs[i] - p.position.x) < 1e-3f;
            if (!seen) {
                if (nx == 2) return false;
                xs[nx++] = p.position.x;
            }
            seen = false;
            for (int i = 0; i < ny; ++i) seen = seen || std::fabs(ys[i] - p.position.y) < 1e-3f;
            if (!seen) {
                if (ny == 2) return false;
                ys[ny++] = p.position.y;
            }
        }
    if (nx != 2 || ny != 2) return false;
    // Both triangles must be halves of the rectangle: each covers three distinct corners, and
    // together all four (they share the diagonal).
    auto corner = [&](const SDL_Vertex& p) {
        return (std::fabs(p.position.x - xs[0]) < 1e-3f ? 0 : 1) | (std::fabs(p.position.y - ys[0]) < 1e-3f ? 0 : 2);
    };
    int mask0 = 0, mask1 = 0;
    for (int k = 0; k < 3; ++k) {
        mask0 |= 1 << corner(v[t0[k]]);
        mask1 |= 1 << corner(v[t1[k]]);
    }
    auto bits = [](int m) { return (m & 1) + ((m >> 1) & 1) + ((m >> 2) & 1) + ((m >> 3) & 1); };
    if (bits(mask0) != 3 || bits(mask1) != 3 || (mask0 | mask1) != 15) return false;
    // Its triangles cover whole pixels between the corners cut to whole pixels.
    int x0 = static_cast<int>(std::min(xs[0], xs[1])), x1 = static_cast<int>(std::max(xs[0], xs[1]));
    int y0 = static_cast<int>(std::min(ys[0], ys[1])), y1 = static_cast<int>(std::max(ys[0], ys[1]));
    // Corners at x 10.6 and 20.2 give x 10 and width 10. A shape inside one pixel, say 3.2 to 3.9,
    // gets width 0 and still returns true, so the caller must check the size before filling.
    rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Whether triangles t0 and t1 make one axis-aligned quad of one colour whose texture
// coordinates run with its corners (no flip, no rotation); if so, the pixel rectangles to copy
// from (`src`, in texels of a w x h texture) and to (`dst`).
bool TexturedRect(const std::vector<SDL_Vertex>& v, const int* t0, const int* t1, int w, int h, SDL_Rect& src,
                  SDL_Rect& dst) {
    SDL_Rect unused;
    // Only the shape and colour test is wanted here; the area to copy to is rounded below, not
    // truncated as AxisRect does it.
    if (!AxisRect(v, t0, t1, unused)) return false;
    float x0 = v[t0[0]].position.x, x1 = x0, y0 = v[t0[0]].position.y, y1 = y0;
    const int* tris[2] = {t0, t1};
    for (const int* t : tris)
        for (int k = 0; k < 3; ++k) {
            x0 = std::min(x0, v[t[k]].position.x), x1 = std::max(x1, v[t[k]].position.x);
            y0 = std::min(y0, v[t[k]].position.y), y1 = std::max(y1, v[t[k]].position.y);
        }
    // -1 marks a side that has no coordinate yet. The first vertex on a side supplies it and later
    // ones are compared with it, so a quad turned by 90 degrees, whose left corners differ in u,
    // is refused.
    float u[2] = {-1, -1}, s[2] = {-1, -1};  // texture coordinates at the min and max side
    for (const int* t : tris)
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& p = v[t[k]];
            int i = std::fabs(p.position.x - x0) < 1e-3f ? 0 : 1, j = std::fabs(p.position.y - y0) < 1e-3f ? 0 : 1;
            if (u[i] < 0) u[i] = p.tex_coord.x;
            if (s[j] < 0) s[j] = p.tex_coord.y;
            if (std::fabs(u[i] - p.tex_coord.x) > 1e-5f || std::fabs(s[j] - p.tex_coord.y) > 1e-5f) return false;
        }
    // A flipped image has its larger coordinate at the min side and fails the first test, as does
    // a NaN. Coordinates outside 0..1 are refused because a plain copy cannot repeat the texture.
    if (!(u[0] < u[1] && s[0] < s[1]) || u[0] < 0 || s[0] < 0 || u[1] > 1 || s[1] > 1) return false;
    auto texel = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
    src = {texel(u[0], w), texel(s[0], h), texel(u[1], w) - texel(u[0], w), texel(s[1], h) - texel(s[0], h)};
    int dx0 = static_cast<int>(std::lround(x0)), dy0 = static_cast<int>(std::lround(y0));
    // For a texture 200 wide, u from 0.25 to 0.75 copies 100 texels starting at 50. A quad from x
    // 10.6 to 20.2 lands at 11 with width 9.
    dst = {dx0, dy0, static_cast<int>(std::lround(x1)) - dx0, static_cast<int>(std::lround(y1)) - dy0};
    return src.w > 0 && src.h > 0;
}

}  // namespace

SdlListDrawer::~SdlListDrawer() { ReleaseTextures(); }

// Both pointers are nulled because the entry may live on: TextureFor creates a new texture when it
// finds none.
void SdlListDrawer::DestroyEntry(CachedTexture& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.tinted) SDL_DestroyTexture(e.tinted);
    e.texture = e.tinted = nullptr;
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures
// too. The destructor relies on the same order.
void SdlListDrawer::ReleaseTextures() {
    for (auto& [image, entry] : textures_) DestroyEntry(entry);
    textures_.clear();
}

// Returns the cached texture for an image, creating or uploading it as needed. Null means the
// image is missing, has no size or holds too few pixels, or that creation failed; both draw paths
// then skip the batch.
SDL_Texture* SdlListDrawer::TextureFor(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height))
        return nullptr;
    // A new entry has no texture and an empty image reference, so it falls through to creation
    // below.
    CachedTexture& e = textures_[image.get()];
    // The address may have been reused by a new image since the old one went.
    bool stale = e.image.expired() || e.image.lock() != image;
    if (e.texture && (stale || e.version != image->version)) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        // A texture cannot change size, so a new version of another size needs a new one. At the
        // same size the texture is kept and only its pixels are uploaded again.
        if (stale || w != image->width || h != image->height) DestroyEntry(e);
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image->width,
                                      image->height);
        if (!e.texture) {
            Log::Error(std::string("render: cannot create a texture: ") + SDL_GetError());
            // This ends the life of e, so nothing may use it afterwards.
            textures_.erase(image.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.version = image->version + 1;  // forces the upload below
    }
    if (e.version != image->version) {
        SDL_UpdateTexture(e.texture, nullptr, image->pixels.data(), image->width * 4);
        e.version = image->version;
    }
    // Held weakly, so the cache does not keep the image alive and Draw can tell when it is gone.
    e.image = image;
    return e.texture;
}

// Returns the texture with the tint already multiplied in, so that a plain copy can draw it. One
// tinted copy is kept per image, so drawing an image in two alternating colours rebuilds it at
// each change. Null means the copy could not be created, and the caller then draws triangles
// instead.
SDL_Texture* SdlListDrawer::TintedTexture(const Image& image, CachedTexture& e, SDL_Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return e.texture;
    if (e.tinted && SameColor(e.tint, tint) && e.tintedVersion == image.version) return e.tinted;
    // An existing copy has the right size, because TextureFor destroys it together with the main
    // texture when the size changes.
    if (!e.tinted) {
        e.tinted = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                     image.height);
        if (!e.tinted) return nullptr;
        SDL_SetTextureBlendMode(e.tinted, SDL_BLENDMODE_BLEND);
    }
    // As SDL's colour and alpha modulation would (a product, truncated), once.
    tintPixels_.resize(image.pixels.size());
    const uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t p = image.pixels[i];
        // Alpha 200 under a tint alpha of 128 gives 25600 / 255 = 100. When the result is 0 the
        // whole pixel is stored as 0.
        uint32_t a = (p >> 24) * ma / 255;
        tintPixels_[i] = a == 0 ? 0
                                : ((p & 0xFF) * mr / 255) | (((p >> 8) & 0xFF) * mg / 255) << 8 |
                                      (((p >> 16) & 0xFF) * mb / 255) << 16 | a << 24;
    }
    SDL_UpdateTexture(e.tinted, nullptr, tintPixels_.data(), image.width * 4);
    e.tint = tint;
    e.tintedVersion = image.version;
    return e.tinted;
}

// Remembers the clip besides handing it to SDL, because the direct surface writes below bypass SDL
// and must cut themselves to it. The software path therefore has to set its clips through here.
void SdlListDrawer::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, clip);
}

// Replaces pixels without blending, by direct writes when the surface has four bytes per pixel and
// needs no locking, otherwise through SDL. It does not flush vertices_, so a caller with triangles
// waiting there must call FlushPending first.
void SdlListDrawer::FillOpaque(const SDL_Rect& rect, SDL_Color c) {
    if (!surface_ || SDL_MUSTLOCK(surface_) || surface_->format->BytesPerPixel != 4) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    SDL_Rect bounds{0, 0, surface_->w, surface_->h}, r;
    if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return;
    if (!SDL_IntersectRect(&rect, &bounds, &r)) return;
    SDL_RenderFlush(renderer_);  // what SDL still holds must land first
    const Uint32 pixel = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
    // Rows are stepped in bytes by the pitch, which can be larger than the width times 4.
    auto* row = static_cast<Uint8*>(surface_->pixels) + static_cast<size_t>(r.y) * surface_->pitch +
                static_cast<size_t>(r.x) * 4;
    for (int y = 0; y < r.h; ++y, row += surface_->pitch) std::fill_n(reinterpret_cast<Uint32*>(row), r.w, pixel);
}

// True means the triangle is dealt with, even if no pixel was touched; false means the caller must
// send it through SDL. Alpha is not checked, so the caller must pass only opaque, untextured
// triangles.
bool SdlListDrawer::FillOpaqueTriangle(const SDL_Vertex* v) {
    if (!surface_ || SDL_MUSTLOCK(surface_) || surface_->format->BytesPerPixel != 4) return false;
    const SDL_Color c = v[0].color;
    if (!SameColor(c, v[1].color) || !SameColor(c, v[2].color)) return false;
    // SDL's rule: corners cut to whole pixels, pixels taken by their centres, edges by the
    // top-left rule; worked here in half pixels so that the centres are whole numbers.
    int px[3], py[3];
    for (int k = 0; k < 3; ++k) {
        // An x of 10.7 is cut to 10 and stored as 20; the centre of pixel 10 is then 21.
        px[k] = static_cast<int>(v[k].position.x) * 2;
        py[k] = static_cast<int>(v[k].position.y) * 2;
    }
    // Tells on which side of the line from a to b a point lies. With y pointing down, a positive
    // area means the corners run clockwise on screen.
    auto cross = [&](int a, int b, int x, int y) { return (px[b] - px[a]) * (y - py[a]) - (py[b] - py[a]) * (x - px[a]); };
    const int area = cross(0, 1, px[2], py[2]);
    if (area == 0) return true;  // SDL draws nothing either
    const bool clockwise = area > 0;
    auto topLeft = [&](int a, int b) {
        if (clockwise) return (py[a] == py[b] && px[a] < px[b]) || py[b] < py[a];
        return (py[a] == py[b] && px[b] < px[a]) || py[a] < py[b];
    };
    const int minX = std::min({px[0], px[1], px[2]}), maxX = std::max({px[0], px[1], px[2]});
    const int minY = std::min({py[0], py[1], py[2]}), maxY = std::max({py[0], py[1], py[2]});
    // The corners are even numbers, so halving is exact. The column and row at the maximum are
    // left out, as their pixel centres lie beyond the triangle.
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return true;
    if (!SDL_IntersectRect(&box, &bounds, &box)) return true;
    // Edge e runs from corner a[e] to b[e]; a pixel is inside when every w + bias >= 0.
    const int ea[3] = {1, 2, 0}, eb[3] = {2, 0, 1};
    int w[3], stepX[3], stepY[3], bias[3];
    // Flips the edge values of a counterclockwise triangle, so that inside is positive for both
    // windings.
    const int sign = clockwise ? 1 : -1;
    const int cx = box.x * 2 + 1, cy = box.y * 2 + 1;
    for (int e = 0; e < 3; ++e) {
        const int a = ea[e], b = eb[e];
        // w starts at the centre of the box's first pixel. The edge function is linear, so moving
        // one pixel right or down only adds a constant and the rows need no further products.
        w[e] = sign * cross(a, b, cx, cy);
        stepX[e] = sign * -(py[b] - py[a]) * 2;  // one pixel is two half pixels
        stepY[e] = sign * (px[b] - px[a]) * 2;
        // The values are whole numbers, so -1 turns >= 0 into > 0. A centre exactly on an edge
        // shared by two triangles thus belongs to one of them, which leaves neither a gap nor a
        // double hit.
        bias[e] = topLeft(a, b) ? 0 : -1;
    }
    // Earlier triangles may wait in vertices_ and then in SDL's own queue. Both must land before
    // the direct write, or they would later paint over this triangle.
    FlushPending();
    SDL_RenderFlush(renderer_);
    const Uint32 pixel = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
    auto* row = static_cast<Uint8*>(surface_->pixels) + static_cast<size_t>(box.y) * surface_->pitch;
    for (int y = 0; y < box.h; ++y, row += surface_->pitch) {
        // The span of x in [0, box.w) where w + stepX * x + bias >= 0 for every edge.
        int x0 = 0, x1 = box.w;
        for (int e = 0; e < 3 && x0 < x1; ++e) {
            const int base = w[e] + bias[e];
            // A horizontal edge has the same value along the whole row, so the row is either kept
            // or dropped at once.
            if (stepX[e] == 0) {
                if (base < 0) x1 = x0;
            } else if (stepX[e] > 0) {
                // smallest x with base + s x >= 0
                const int need = -base;
                // Rounds up: with base -7 and step 4, (7 + 3) / 4 = 2, as -7 + 8 is the first
                // value not below 0.
                const int lo = need <= 0 ? 0 : (need + stepX[e] - 1) / stepX[e];
                x0 = std::max(x0, lo);
            } else {
                // largest x with base - |s| x >= 0, plus one
                if (base < 0) {
                    x1 = x0;
                } else {
                    // With base 9 and step -4 this gives 9 / 4 + 1 = 3: x = 2 still has 1 left,
                    // while x = 3 would be at -3.
                    const int hi = base / -stepX[e] + 1;
                    x1 = std::min(x1, hi);
                }
            }
        }
        if (x0 < x1) std::fill_n(reinterpret_cast<Uint32*>(row) + box.x + x0, x1 - x0, pixel);
        // Done for empty rows as well, since the next row counts on it.
        for (int e = 0; e < 3; ++e) w[e] += stepY[e];
    }
    return true;
}

// Sends the gathered triangles as one draw call. It does nothing when none wait, so it can be
// called before any direct draw.
void SdlListDrawer::FlushPending() {
    if (vertices_.empty()) return;
    // With a texture SDL uses the texture's own blend mode, set when it was created, so only
    // untextured runs need this.
    if (!pendingTexture_) SDL_SetRenderDrawBlendMode(renderer_, pendingBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Indexed one to one: without indices SDL looks for rectangles among the vertices as laid
    // out, and fills those with rounding of its own.
    if (sequence_.size() < vertices_.size()) {
        size_t n = sequence_.size();
        sequence_.resize(vertices_.size());
        for (size_t i = n; i < sequence_.size(); ++i) sequence_[i] = static_cast<int>(i);
    }
    SDL_RenderGeometry(renderer_, pendingTexture_, vertices_.data(), static_cast<int>(vertices_.size()), sequence_.data(),
                       static_cast<int>(vertices_.size()));
    vertices_.clear();
}

// Draws one recorded batch under the clip already set. It reads the vertices and pairs_ of the
// frame being recorded, so it must run before Commit.
void SdlListDrawer::DrawSoftBatch(const DamageTracker::Batch& b, SDL_Texture* texture, const SDL_Rect* cull) {
    const std::vector<SDL_Vertex>& v = damage_.Next().vertices;
    // TextureFor has just filled this entry, so the lookup finds it and creates nothing.
    CachedTexture* entry = texture ? &textures_[b.image.get()] : nullptr;
    const int w = b.image ? b.image->width : 0, h = b.image ? b.image->height : 0;
    auto visible = [&](size_t first, size_t n) {
        if (!cull) return true;
        float x0 = v[first].position.x, x1 = x0, y0 = v[first].position.y, y1 = y0;
        for (size_t k = first; k < first + n; ++k) {
            x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
            y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
        }
        // The two-pixel margin allows for rounding, so nothing that could reach the area is
        // dropped. The exact cut is left to the clip.
        return x1 + 2 >= static_cast<float>(cull->x) && x0 - 2 <= static_cast<float>(cull->x + cull->w) &&
               y1 + 2 >= static_cast<float>(cull->y) && y0 - 2 <= static_cast<float>(cull->y + cull->h);
    };
    // Triangles reach SDL with vertices of their own (no shared indices): it takes two indexed
    // triangles in a row that line up with the axes as a rectangle and fills that with its own
    // rounding (or, with a stray corner, wrongly). Real rectangles are found here, with the
    // rounding of its triangles; opaque triangles draw without blending, which it fills much
    // faster. Runs keep the order of the list.
    pendingTexture_ = texture;
    const size_t end = b.first + b.count;
    for (size_t t = b.first; t < end;) {
        const size_t i = t * 3;
        const int t0[3] = {static_cast<int>(i), static_cast<int>(i + 1), static_cast<int>(i + 2)};
        // These may point past the batch for its last triangle. They are read only where pairs_ is
        // set, and that requires a second triangle.
        const int t1[3] = {static_cast<int>(i + 3), static_cast<int>(i + 4), static_cast<int>(i + 5)};
        SDL_Rect rect, src;
        if (pairs_[t] && texture) {
            if (visible(i, 6) && TexturedRect(v, t0, t1, w, h, src, rect)) {
                if (SDL_Texture* tinted = TintedTexture(*b.image, *entry, v[i].color)) {
                    FlushPending();
                    // A copy multiplies by the texture's modulation, so the shared untinted
                    // texture is set back to neutral first.
                    if (tinted == texture) {
                        SDL_SetTextureColorMod(tinted, 255, 255, 255);
                        SDL_SetTextureAlphaMod(tinted, 255);
                    }
                    SDL_RenderCopy(renderer_, tinted, &src, &rect);
                } else {
                    vertices_.insert(vertices_.end(), v.begin() + static_cast<std::ptrdiff_t>(i),
                                     v.begin() + static_cast<std::ptrdiff_t>(i + 6));
                }
            }
            // Both triangles are consumed even when culled, or the second would be drawn again by
            // itself.
            t += 2;
            continue;
        }
        if (pairs_[t]) {
            const SDL_Color& c = v[i].color;
            // A fully transparent fill changes nothing, and skipping it also spares a flush.
            if (c.a > 0 && visible(i, 6) && AxisRect(v, t0, t1, rect) && rect.w > 0 && rect.h > 0) {
                FlushPending();
                if (c.a == 255) {
                    FillOpaque(rect, c);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                    SDL_RenderFillRect(renderer_, &rect);
                }
            }
            t += 2;
            continue;
        }
        if (visible(i, 3)) {
            // One corner that is not fully opaque is enough to need blending, because colours run
            // across the triangle.
            bool blend = v[i].color.a != 255 || v[i + 1].color.a != 255 || v[i + 2].color.a != 255;
            if (!texture && !blend && FillOpaqueTriangle(&v[i])) {
                ++t;
                continue;
            }
            // One draw call has one blend mode, so a change ends the current run before the new
            // mode is stored.
            if (!texture && blend != pendingBlend_) {
                FlushPending();
                pendingBlend_ = blend;
            }
            vertices_.insert(vertices_.end(), v.begin() + static_cast<std::ptrdiff_t>(i),
                             v.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        ++t;
    }
    // The next batch may have another texture or clip, so nothing may stay behind.
    FlushPending();
}

// Records the list as plain triangles, pairs up rectangles, asks the tracker for the changed
// areas, then draws all batches once for each area.
void SdlListDrawer::DrawSoftware(const DrawList& list, bool full) {
    DamageTracker::Frame& f = damage_.Next();
    f.Clear();
    SDL_GetRendererOutputSize(renderer_, &f.width, &f.height);
    f.clear = {Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b), 255};
    for (const DrawBatch& b : list.Batches()) {
        if (b.indices.empty()) continue;
        DamageTracker::Batch rec;
        rec.image = b.image;
        rec.version = b.image ? b.image->version : 0;
        if (b.clip[2] > 0 && b.clip[3] > 0)
            rec.clip = {static_cast<int>(std::floor(b.clip[0])), static_cast<int>(std::floor(b.clip[1])),
                        static_cast<int>(std::ceil(b.clip[2])), static_cast<int>(std::ceil(b.clip[3]))};
        rec.first = f.vertices.size() / 3;
        const size_t nv = b.vertices.size();
        converted_.clear();
        for (const DrawVertex& v : b.vertices) converted_.push_back(Convert(v));
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            int a = b.indices[i], c = b.indices[i + 1], d = b.indices[i + 2];
            // Negative values are tested first, since the cast would turn them into huge ones.
            // Only the faulty triangle is dropped.
            if (a < 0 || c < 0 || d < 0 || static_cast<size_t>(a) >= nv || static_cast<size_t>(c) >= nv ||
                static_cast<size_t>(d) >= nv)
                continue;  // a producer's fault
            f.vertices.insert(f.vertices.end(), {converted_[a], converted_[c], converted_[d]});
        }
        rec.count = f.vertices.size() / 3 - rec.first;
        if (rec.count > 0) f.batches.push_back(std::move(rec));
    }

    // Which triangles start a rectangle (a fill, or a texture copy): found once a frame, however
    // many areas are then drawn, and the same way for each, so that every area pairs them alike.
    pairs_.assign(f.vertices.size() / 3, 0);
    for (const DamageTracker::Batch& b : f.batches) {
        const size_t end = b.first + b.count;
        for (size_t t = b.first; t + 1 < end;) {
            const int i = static_cast<int>(t * 3);
            const int t0[3] = {i, i + 1, i + 2}, t1[3] = {i + 3, i + 4, i + 5};
            SDL_Rect rect, src;
            bool pair = b.image ? TexturedRect(f.vertices, t0, t1, b.image->width, b.image->height, src, rect)
                                : fillRects_ && AxisRect(f.vertices, t0, t1, rect);
            pairs_[t] = pair;
            // A pair uses up two triangles, so the next search starts behind it; DrawSoftBatch
            // steps through the flags in the same way.
            t += pair ? 2 : 1;
        }
    }

    std::vector<SDL_Rect>& areas = damageRects_;
    // Damage is asked only when a partial redraw is allowed. If it returns true with no areas, the
    // loop below draws nothing and the target keeps its pixels.
    bool partial = incremental_ && !full && damage_.Damage(areas);
    if (!partial) {
        // Replaces whatever Damage may have left in the list, so the loop makes a single pass over
        // the whole target.
        areas.assign(1, SDL_Rect{0, 0, f.width, f.height});
        // The clip must be gone before the fill, which obeys the remembered one.
        SetClip(nullptr);
        FillOpaque(areas[0], f.clear);
    }
    for (const SDL_Rect& area : areas) {
        if (partial) {
            SetClip(&area);
            // Old pixels have to be cleared first, or translucent triangles would blend onto the
            // last frame's picture.
            FillOpaque(area, f.clear);
        }
        for (const DamageTracker::Batch& b : f.batches) {
            // The batch's clip is narrowed to the area, so nothing spills over pixels that are not
            // being redrawn.
            SDL_Rect clip = area;
            if (b.clip.w > 0 && b.clip.h > 0 && !SDL_IntersectRect(&b.clip, &area, &clip)) continue;
            SetClip(partial || b.clip.w > 0 ? &clip : nullptr);
            SDL_Texture* texture = b.image ? TextureFor(b.image) : nullptr;
            if (b.image && !texture) continue;
            DrawSoftBatch(b, texture, partial ? &area : nullptr);
        }
    }
    SetClip(nullptr);
    // Comes last, because the loops above still read the frame through Next.
    damage_.Commit();
}

// Draws the whole list and then tidies the cache. A true value for full forces the software path
// to redraw everything; the hardware path does so each time and ignores it.
void SdlListDrawer::Draw(const DrawList& list, bool full) {
    if (software_) {
        DrawSoftware(list, full);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
                               255);
        SDL_RenderClear(renderer_);
        for (const DrawBatch& b : list.Batches()) {
            if (b.indices.empty()) continue;
            if (b.clip[2] > 0 && b.clip[3] > 0) {
                SDL_Rect r{static_cast<int>(std::floor(b.clip[0])), static_cast<int>(std::floor(b.clip[1])),
                           static_cast<int>(std::ceil(b.clip[2])), static_cast<int>(std::ceil(b.clip[3]))};
                SDL_RenderSetClipRect(renderer_, &r);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            SDL_Texture* texture = b.image ? TextureFor(b.image) : nullptr;
            if (b.image && !texture) continue;
            const int nv = static_cast<int>(b.vertices.size());
            converted_.clear();
            for (const DrawVertex& v : b.vertices) converted_.push_back(Convert(v));
            indices_.clear();
            for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
                int a = b.indices[i], c = b.indices[i + 1], d = b.indices[i + 2];
                // Skips a triangle with an index outside the batch, since SDL_RenderGeometry would
                // refuse the whole call over it.
                if (a < 0 || c < 0 || d < 0 || a >= nv || c >= nv || d >= nv) continue;  // a producer's fault
                indices_.insert(indices_.end(), {a, c, d});
            }
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, texture, converted_.data(), nv, indices_.data(),
                               static_cast<int>(indices_.size()));
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    // Forget textures whose images are gone.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            DestroyEntry(it->second);
            // erase returns the next entry, so the iterator advances only in the other branch.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Torvane::Engine
