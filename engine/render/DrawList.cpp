/*
 * Appends triangles to batches in draw order and lengthens the last batch while image and clip
 * stay the same, so backends get fewer draws. Only the last batch can grow, because adding to an
 * earlier one would change what covers what.
 */
#include "engine/render/DrawList.h"

#include <cstring>

namespace Torvane::Engine {

static bool SameClip(const float* a, const float* b) {
    float none[4] = {0, 0, 0, 0};
    return std::memcmp(a ? a : none, b ? b : none, sizeof none) == 0;
}

// The reference holds only until the next batch is added, which may move the vector's storage.
DrawBatch& DrawList::Batch(const std::shared_ptr<const Image>& image, const float* clip) {
    if (!batches_.empty() && batches_.back().image == image && SameClip(batches_.back().clip, clip)) return batches_.back();
    DrawBatch& b = batches_.emplace_back();
    b.image = image;
    if (clip) std::memcpy(b.clip, clip, sizeof b.clip);
    return b;
}

void DrawList::AddTriangles(const DrawVertex* verts, int vertCount, const int* indices, int indexCount,
                            const std::shared_ptr<const Image>& image, const float* clip) {
    DrawBatch& b = Batch(image, clip);
    int base = static_cast<int>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), verts, verts + vertCount);
    // Indices count from the caller's first vertex, so with 4 vertices already in the batch 0, 2,
    // 3 become 4, 6, 7.
    for (int i = 0; i < indexCount; ++i) b.indices.push_back(base + indices[i]);
}

void DrawList::AddQuad(Vec2 tl, Vec2 size, Color color, const std::shared_ptr<const Image>& image, const float* clip) {
    DrawVertex v[4] = {
        {{tl.x, tl.y}, color, {0, 0}},
        {{tl.x + size.x, tl.y}, color, {1, 0}},
        {{tl.x + size.x, tl.y + size.y}, color, {1, 1}},
        {{tl.x, tl.y + size.y}, color, {0, 1}},
    };
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(v, 4, idx, 6, image, clip);
}

}  // namespace Torvane::Engine
