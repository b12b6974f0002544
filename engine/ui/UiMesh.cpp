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
    for (int i = 0; i < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + i);
        indices.push_back(base + 1 + (i + 1) % n);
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

void UiMesh::AddPolygon(const std::vector<Vec2>& in, Color fill) {
    std::vector<Vec2> poly = in;
    if (poly.size() < 3) return;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) area += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
    if (std::fabs(area) < 1e-9f) return;
    if (area < 0) std::reverse(poly.begin(), poly.end());
    int base = static_cast<int>(points.size());
    for (Vec2 p : poly) {
        points.push_back(p);
        colors.push_back(fill);
    }
    std::vector<int> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
    };
    int guard = static_cast<int>(idx.size()) * static_cast<int>(idx.size());
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Vec2::Cross(b - a, c - b) <= 0) continue;
            bool ear = true;
            for (int j : idx)
                if (j != ia && j != ib && j != ic && inside(poly[j], a, b, c)) { ear = false; break; }
            if (!ear) continue;
            indices.insert(indices.end(), {base + ia, base + ib, base + ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: keep what was clipped
    }
    if (idx.size() == 3) indices.insert(indices.end(), {base + idx[0], base + idx[1], base + idx[2]});
}

void UiMesh::AddStroke(const std::vector<Vec2>& pts, bool closed, float width, Color color) {
    size_t n = pts.size();
    if (n < 2 || width <= 0) return;
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Vec2 d = (b - a).Normalized();
        if (d.SqrLength() == 0) continue;
        Vec2 nrm{-d.y * width * 0.5f, d.x * width * 0.5f};
        int base = static_cast<int>(points.size());
        for (Vec2 p : {a + nrm, b + nrm, b - nrm, a - nrm}) {
            points.push_back(p);
            colors.push_back(color);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Round joints and caps.
    for (size_t i = 0; i < n; ++i) AddConvex(EllipseOutline(pts[i], {width, width}, 12), color, color, 0);
}

void UiMesh::AddShape(const ShapeDef& s, const Affine2& t) {
    auto place = [&](std::vector<Vec2> pts) {
        Affine2 m = t * Affine2::TRS(s.center, s.rotation * kDeg2Rad, {1, 1});
        for (auto& p : pts) p = m.Apply(p - s.center);
        return pts;
    };
    float scale = std::sqrt(std::fabs(t.Determinant()));
    switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect: {
            UiRect r{s.center.x - s.size.x * 0.5f, s.center.y - s.size.y * 0.5f, s.size.x, s.size.y};
            float radius = s.kind == ShapeKind::RoundRect ? s.cornerRadius : 0;
            AddConvex(place(RoundRectOutline(r, radius)), s.fill, s.outline, s.outlineWidth * scale);
            break;
        }
        case ShapeKind::Ellipse:
            AddConvex(place(EllipseOutline(s.center, s.size)), s.fill, s.outline, s.outlineWidth * scale);
            break;
        case ShapeKind::Polygon: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back(t.Apply(p));
            AddPolygon(pts, s.fill);
            if (s.outlineWidth > 0) AddStroke(pts, true, s.outlineWidth * scale, s.outline);
            break;
        }
        case ShapeKind::Path: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back(t.Apply(p));
            AddStroke(pts, s.closed, s.strokeWidth * scale, s.fill);
            break;
        }
    }
}

UiRect UiMesh::Bounds(const ShapeSet& set) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto grow = [&](Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const ShapeDef& s : set.shapes) {
        if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Path) {
            for (Vec2 p : s.points) grow(p);
        } else {
            // The rotated box's extent.
            float a = s.rotation * kDeg2Rad, c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
            Vec2 half{(s.size.x * c + s.size.y * sn) * 0.5f, (s.size.x * sn + s.size.y * c) * 0.5f};
            grow(s.center - half);
            grow(s.center + half);
        }
    }
    if (lo.x > hi.x) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Torvane::Engine
