#pragma once
// What a graphic gets when it draws: the draw list, the map from its local space to the
// backend's pixels (top-left origin, y down), the opacity inherited from its groups, the clip
// rectangle of the masks above it, and the canvas scale (screen pixels per canvas unit).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

struct UiDrawContext {
    DrawList* list = nullptr;
    Affine2 localToPixels;        // local canvas units -> pixels, top-left origin
    float alpha = 1;              // product of the opacity groups above
    const float* clip = nullptr;  // x, y, w, h in pixels (top-left origin); null: none
    float canvasScale = 1;

    // Triangles given in local units, one colour each vertex (alpha multiplied in here).
    void AddMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors, const std::vector<int>& indices,
                 const std::shared_ptr<const Image>& image = nullptr, const std::vector<Vec2>* uvs = nullptr) const;
    // A local rectangle, optionally textured with uv over the whole image.
    void AddRect(const UiRect& local, Color color, const std::shared_ptr<const Image>& image = nullptr,
                 bool snapToPixels = false) const;
};

}  // namespace Torvane::Engine
