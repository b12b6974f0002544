#pragma once
// Draws a DrawList on an SDL_Renderer (the window's, or a software one on a surface) with
// SDL_RenderGeometry, keeping one texture per image until the image is gone.
//
// SDL's software renderer is slow at anything but plain fills and plain alpha blits, so for it:
// one-colour axis-aligned quads become filled rectangles, and textured axis-aligned quads become
// texture copies; a copy that is tinted (text is white, coloured by its vertices) uses a copy of
// the texture with the tint baked in, kept while the tint stays, since SDL would otherwise blend
// every pixel through its slow generic blitter. A target that keeps its pixels (a surface) can
// also be drawn incrementally: only where the list differs from the one before (DamageTracker).
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DamageTracker.h"
#include "engine/render/DrawList.h"

namespace Torvane::Engine {

class SdlListDrawer {
public:
    // `software`: the renderer is SDL's software one, which walks each triangle's bounding box
    // pixel by pixel. One-colour axis-aligned quads are then filled as rectangles (the same
    // pixels, much faster), and its own rectangle guessing is kept away from other triangles.
    explicit SdlListDrawer(SDL_Renderer* renderer, bool software = false)
        : renderer_(renderer), software_(software), fillRects_(software) {}
    // The surface a software renderer draws on, when the caller owns it: opaque fills and the
    // clear are then written straight into it. SDL fills with non-temporal stores, which push
    // the frame out of the cache just before the blended drawing that follows reads it back.
    void SetTargetSurface(SDL_Surface* surface) { surface_ = software_ ? surface : nullptr; }
    // Off: every triangle is drawn as a triangle (tests compare the two).
    void SetFillRects(bool on) { fillRects_ = on && software_; }
    ~SdlListDrawer();
    SdlListDrawer(const SdlListDrawer&) = delete;
    SdlListDrawer& operator=(const SdlListDrawer&) = delete;

    // Incremental drawing (software renderers only): each frame redraws only the pixels where
    // the list differs from the last one drawn. Only for a target that keeps its pixels between
    // frames and that nothing else draws on.
    void SetIncremental(bool on) {
        incremental_ = on && software_;
        damage_.Reset();
    }
    // Clears to the list's colour and draws every batch. `full`: the whole target, even when
    // drawing incrementally (a frame that is read back).
    void Draw(const DrawList& list, bool full = false);
    // Drops every texture (before the renderer goes).
    void ReleaseTextures();
    size_t TextureCount() const { return textures_.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        // The software renderer's tinted copy, and the tint and image version it was made for.
        SDL_Texture* tinted = nullptr;
        SDL_Color tint{255, 255, 255, 255};
        uint32_t tintedVersion = 0;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);
    SDL_Texture* TintedTexture(const Image& image, CachedTexture& entry, SDL_Color tint);
    void DrawSoftware(const DrawList& list, bool full);
    // Draws the recorded batch; with `cull`, only what may touch that rectangle.
    void DrawSoftBatch(const DamageTracker::Batch& batch, SDL_Texture* texture, const SDL_Rect* cull);
    void FlushPending();
    // Sets the renderer's clip rectangle (null: none) and remembers it for direct fills.
    void SetClip(const SDL_Rect* clip);
    // An opaque fill of `rect` (cut to the clip), in the surface when there is one.
    void FillOpaque(const SDL_Rect& rect, SDL_Color c);
    // An opaque triangle of one colour written straight into the surface, with the pixels SDL's
    // own triangles cover; false (nothing drawn) when that is not possible here.
    bool FillOpaqueTriangle(const SDL_Vertex* v);
    static void DestroyEntry(CachedTexture& entry);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
    bool software_;
    bool fillRects_;
    bool incremental_ = false;
    DamageTracker damage_;
    std::vector<SDL_Rect> damageRects_;
    SDL_Texture* pendingTexture_ = nullptr;  // the run of triangles waiting in vertices_
    bool pendingBlend_ = false;
    std::unordered_map<const Image*, CachedTexture> textures_;
    std::vector<SDL_Vertex> converted_;  // the batch's vertices, one each
    std::vector<SDL_Vertex> vertices_;   // what is submitted (software: one run of triangles)
    std::vector<int> indices_;
    std::vector<int> sequence_;
    std::vector<uint8_t>
        pairs_;  // per recorded triangle: 1 if it and the next make a rectangle  // 0, 1, 2, ...: the software runs' indices
    std::vector<uint32_t> tintPixels_;
};

}  // namespace Torvane::Engine
