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

namespace Torvane::Engine {

namespace {

struct MeshSink {
    UiMesh& m;
    int Point(Vec2 p, Color c) {
        m.points.push_back(p);
        m.colors.push_back(c);
        return static_cast<int>(m.points.size()) - 1;
    }
    // Two triangles in a row that share a diagonal: what the renderer recognises as a rectangle.
    void Quad(float x0, float y0, float x1, float y1, Color c) {
        if (x1 - x0 <= 1e-4f || y1 - y0 <= 1e-4f) return;
        int a = Point({x0, y0}, c), b = Point({x1, y0}, c), d = Point({x1, y1}, c), e = Point({x0, y1}, c);
        m.indices.insert(m.indices.end(), {a, b, d, a, d, e});
    }
};

}  // namespace

void UiMesh::AddRoundRect(const UiRect& r, float radius, Color fill, Color outlineColor, float ow, int seg) {
    if (r.width <= 0 || r.height <= 0) return;
    seg = std::max(seg, 1);
    const float half = std::min(r.width, r.height) * 0.5f;
    const float R = std::clamp(radius, 0.0f, half);
    const float o = std::clamp(ow, 0.0f, half);
    const float ri = std::max(R - o, 0.0f);  // the fill's corner radius, about the same centres
    const bool round = R > 0.001f;
    MeshSink sink{*this};

    // Corner c (counter-clockwise from bottom-left): its outer corner point, the directions
    // pointing into the rectangle, and the angle its arc starts at.
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    struct Corner {
        Vec2 at, in;  // the rectangle's corner, and (+-1, +-1) towards the inside
    };
    const Corner corners[4] = {{{x0, y0}, {1, 1}}, {{x1, y0}, {-1, 1}}, {{x1, y1}, {-1, -1}}, {{x0, y1}, {1, -1}}};
    auto arc = [&](const Corner& k, float rad, int i) {
        // From the corner's horizontal edge side round to its vertical edge side.
        Vec2 c{k.at.x + k.in.x * R, k.at.y + k.in.y * R};
        float t = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(seg);
        return Vec2{c.x - k.in.x * std::sin(t) * rad, c.y - k.in.y * std::cos(t) * rad};
    };

    // The fill: the rectangle inside the outline with corners of radius ri.
    const float ix0 = x0 + o, iy0 = y0 + o, ix1 = x1 - o, iy1 = y1 - o;
    // A clear fill (a touch area, a frame drawn by its outline alone) costs the drawer nothing.
    if (ix1 > ix0 && iy1 > iy0 && fill.a > 0) {
        if (!round || ri <= 0.001f) {
            sink.Quad(ix0, iy0, ix1, iy1, fill);
        } else {
            sink.Quad(ix0, iy0 + ri, ix1, iy1 - ri, fill);       // the middle band, edge to edge
            sink.Quad(ix0 + ri, iy0, ix1 - ri, iy0 + ri, fill);  // between the bottom corners
            sink.Quad(ix0 + ri, iy1 - ri, ix1 - ri, iy1, fill);  // between the top corners
            for (const Corner& k : corners) {
                int centre = sink.Point({k.at.x + k.in.x * R, k.at.y + k.in.y * R}, fill);
                int prev = sink.Point(arc(k, ri, 0), fill);
                for (int i = 1; i <= seg; ++i) {
                    int next = sink.Point(arc(k, ri, i), fill);
                    indices.insert(indices.end(), {centre, prev, next});
                    prev = next;
                }
            }
        }
    }
    if (o <= 0 || outlineColor.a <= 0) return;

    // The outline: straight runs between the corner squares of side q, and the corner pieces.
    const float q = std::max(R, o);
    const Color oc = outlineColor;
    sink.Quad(x0 + q, y0, x1 - q, y0 + o, oc);
    sink.Quad(x0 + q, y1 - o, x1 - q, y1, oc);
    sink.Quad(x0, y0 + q, x0 + o, y1 - q, oc);
    sink.Quad(x1 - o, y0 + q, x1, y1 - q, oc);
    for (const Corner& k : corners) {
        auto P = [&](float dx, float dy) { return Vec2{k.at.x + k.in.x * dx, k.at.y + k.in.y * dy}; };
        if (!round) {
            sink.Quad(std::min(k.at.x, k.at.x + k.in.x * o), std::min(k.at.y, k.at.y + k.in.y * o),
                      std::max(k.at.x, k.at.x + k.in.x * o), std::max(k.at.y, k.at.y + k.in.y * o), oc);
        } else if (R >= o) {
            // A quarter ring between the outer arc and the fill's arc.
            int po = sink.Point(arc(k, R, 0), oc), pi = sink.Point(arc(k, ri, 0), oc);
            for (int i = 1; i <= seg; ++i) {
                int no = sink.Point(arc(k, R, i), oc), ni = sink.Point(arc(k, ri, i), oc);
                indices.insert(indices.end(), {po, no, ni, po, ni, pi});
                po = no, pi = ni;
            }
        } else {
            // An outline wider than the radius: the corner square with its outer corner rounded,
            // fanned from its inner corner.
            int inner = sink.Point(P(o, o), oc);
            int prev = sink.Point(P(o, 0), oc);
            for (int i = 0; i <= seg; ++i) {
                int next = sink.Point(arc(k, R, i), oc);
                indices.insert(indices.end(), {inner, prev, next});
                prev = next;
            }
            int last = sink.Point(P(0, o), oc);
            indices.insert(indices.end(), {inner, prev, last});
        }
    }
}

}  // namespace Torvane::Engine
