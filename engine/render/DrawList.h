#pragma once
// What the scene and the UI hand to a render backend each frame: batches of coloured, optionally
// textured triangles, already sorted into draw order. Producers (sprite renderers, skeleton
// drawing, UI images and labels) append; a backend (SDL renderer, software surface, or none)
// consumes. Nothing here touches SDL, so scene code never needs a renderer to run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine {

// A CPU-side RGBA8 image (text runs, generated art). Backends upload it once per `version` and
// cache the texture by the image's address; bump `version` after changing the pixels.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // row-major, top row first, 0xAABBGGRR (SDL_PIXELFORMAT_ABGR8888)
    uint32_t version = 0;
};

struct DrawVertex {
    Vec2 position;  // pixels, origin top-left, y down (the backend's space)
    Color color;
    Vec2 uv;  // 0..1 into the batch's image; ignored without one
};

struct DrawBatch {
    std::shared_ptr<const Image> image;  // null: untextured
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles
    // Clip rectangle in pixels (x, y, w, h); w <= 0 means no clipping.
    float clip[4] = {0, 0, 0, 0};
};

class DrawList {
public:
    Color clearColor{0, 0, 0, 1};
    int width = 0, height = 0;  // target size in pixels

    void Clear() { batches_.clear(); }
    // Starts or continues a batch with the given image and clip; returns it for appending.
    DrawBatch& Batch(const std::shared_ptr<const Image>& image, const float* clip = nullptr);
    void AddTriangles(const DrawVertex* verts, int vertCount, const int* indices, int indexCount,
                      const std::shared_ptr<const Image>& image = nullptr, const float* clip = nullptr);
    // An axis-aligned quad; uv spans the whole image.
    void AddQuad(Vec2 topLeft, Vec2 size, Color color, const std::shared_ptr<const Image>& image = nullptr,
                 const float* clip = nullptr);
    const std::vector<DrawBatch>& Batches() const { return batches_; }

private:
    std::vector<DrawBatch> batches_;
};

}  // namespace Torvane::Engine
