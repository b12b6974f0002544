#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace Torvane::Engine {

void UiDrawContext::AddMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                            const std::vector<int>& indices, const std::shared_ptr<const Image>& image,
                            const std::vector<Vec2>* uvs) const {
    if (!list || points.empty() || indices.empty()) return;
    std::vector<DrawVertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Color c = i < colors.size() ? colors[i] : Color{1, 1, 1, 1};
        c.a *= alpha;
        v[i] = {localToPixels.Apply(points[i]), c, uvs && i < uvs->size() ? (*uvs)[i] : Vec2{}};
    }
    list->AddTriangles(v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()), image, clip);
}

void UiDrawContext::AddRect(const UiRect& r, Color color, const std::shared_ptr<const Image>& image, bool snap) const {
    if (!list) return;
    color.a *= alpha;
    if (color.a <= 0) return;
    // Local y is up and the image's first row is its top, so the top-left local corner takes uv (0, 0).
    Vec2 corners[4] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {localToPixels.Apply(corners[i]), color, uv[i]};
    if (snap) {
        // Text is rasterised at its screen size: land its texels on whole pixels to keep it sharp.
        Vec2 d{std::round(v[0].position.x) - v[0].position.x, std::round(v[0].position.y) - v[0].position.y};
        for (auto& x : v) x.position += d;
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    list->AddTriangles(v, 4, idx, 6, image, clip);
}

}  // namespace Torvane::Engine
