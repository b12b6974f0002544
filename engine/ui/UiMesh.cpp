#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine {

std::vector<Vec2> UiMesh::RoundRectOutline(const UiRect& r, float radius, int seg) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    std::vector<Vec2> out;
    if (radius <= 0.001f) {
        out = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
        return out;
    }
    const Vec2 centers[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        float start = -90.0f + 90.0f * c;  // counter-clockwise from the bottom-right corner
        for (int i = 0; i <= seg; ++i) {
            float a = (start + 90.0f * i / seg) * kDeg2Rad;
            out.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
        }
    }
    return out;
}

std::vector<Vec2> UiMesh::EllipseOutline(Vec2 c, Vec2 size, int seg) {
    std::vector<Vec2> out;
    for (int i = 0; i < seg; ++i) {
        float a = 2 * kPi * i / seg;
        out.push_back({c.x + std::cos(a) * size.x * 0.5f, c.y + std::sin(a) * size.y * 0.5f});
    }
    return out;
}

void UiMesh::AddConvex(const std::vector<Vec2>& o, Color fill, Color outlineColor, float ow) {
    const int n = static_cast<int>(o.size());
    if (n < 3) return;
    Vec2 c{};
    for (Vec2 p : o) c += p;
    c = c / static_cast<float>(n);
    std::vector<Vec2> inner = o;
    if (ow > 0) {
        // Move each point toward the centre along its corner's bisector by the outline width.
        for (int i = 0; i < n; ++i) {
            Vec2 prev = o[(i + n - 1) % n], cur = o[i], next = o[(i + 1) % n];
            Vec2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
            Vec2 n0{-e0.y, e0.x}, n1{-e1.y, e1.x};  // inward for counter-clockwise outlines
            Vec2 bis = (n0 + n1).Normalized();
            float d = Vec2::Dot(bis, n1);
            float k = d > 0.2f ? ow / d : ow;
            Vec2 p = cur + bis * k;
            // Never past the centre (very thick outlines on small shapes).
            if (Vec2::Dot(p - c, cur - c) < 0) p = c;
            inner[i] = p;
        }
    }
    int base = static_cast<int>(points.size());
    points.push_back(c);
    colors.push_back(fill);
    for (Vec2 p : inner) {
        points.push_back(p);
        colors.push_back(fill);
    }
    // A zig-zag strip from the leftmost point rather than a fan from the centre: SDL's software
    // renderer walks each triangle's bounding box, and a fan's slanted slivers of a large panel
    // would make it walk the panel many times over. (The centre stays as an unused vertex.)
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (inner[i].x < inner[start].x) start = i;
    auto at = [&](int k) { return base + 1 + (start + k) % n; };
    int f = 1, b = n - 1;
    indices.insert(indices.end(), {at(0), at(f), at(b)});
    while (f + 1 < b) {
        indices.insert(indices.end(), {at(f), at(f + 1), at(b)});
        ++f;
        if (f + 1 >= b) break;
        indices.insert(indices.end(), {at(f), at(b - 1), at(b)});
        --b;
    }
    if (ow > 0 && outlineColor.a > 0) {
        int ob = static_cast<int>(points.size());
        for (int i = 0; i < n; ++i) {
            points.push_back(o[i]);
            points.push_back(inner[i]);
            colors.push_back(outlineColor);
            colors.push_back(outlineColor);
        }
        for (int i = 0; i < n; ++i) {
            int a0 = ob + 2 * i, a1 = a0 + 1, b0 = ob + 2 * ((i + 1) % n), b1 = b0 + 1;
            indices.insert(indices.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
}

}  // namespace Torvane::Engine
