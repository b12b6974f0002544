#pragma once
// Draws a DrawList on an SDL_Renderer (the window's, or a software one on a surface) with
// SDL_RenderGeometry, keeping one texture per image until the image is gone.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace Torvane::Engine {

class SdlListDrawer {
public:
    // `software`: the renderer is SDL's software one, which walks each triangle's bounding box
    // pixel by pixel. One-colour axis-aligned quads are then filled as rectangles (the same
    // pixels, much faster), and its own rectangle guessing is kept away from other triangles.
    explicit SdlListDrawer(SDL_Renderer* renderer, bool software = false)
        : renderer_(renderer), software_(software), fillRects_(software) {}
    // Off: every triangle is drawn as a triangle (tests compare the two).
    void SetFillRects(bool on) { fillRects_ = on && software_; }
    ~SdlListDrawer();
    SdlListDrawer(const SdlListDrawer&) = delete;
    SdlListDrawer& operator=(const SdlListDrawer&) = delete;

    // Clears to the list's colour and draws every batch.
    void Draw(const DrawList& list);
    // Drops every texture (before the renderer goes).
    void ReleaseTextures();
    size_t TextureCount() const { return textures_.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);
    void DrawRun(const DrawBatch& batch, size_t first, size_t count, SDL_Texture* texture, bool blend);

    SDL_Renderer* renderer_;
    bool software_;
    bool fillRects_;
    std::unordered_map<const Image*, CachedTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Torvane::Engine
