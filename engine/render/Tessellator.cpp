/*
 * Turns shape definitions into triangles appended to one mesh. Tessellate feeds the shapes through
 * AddShape in order and rolls the mesh back when one is refused. Closed kinds become a
 * counter-clockwise outline, which is placed, filled, and then given an inner ring for the outline
 * colour and an outer one for the feather. Paths take a separate route, as quads and discs. Ring
 * and FillConvex count on that winding and on outlines without doubled points.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Triangulator.h"

namespace Torvane::Engine {

namespace {

// The farthest a chord may stray from its arc; ArcSegments turns it into a segment count.
constexpr float kArcTolerance = 0.004f;  // world units

const char* KindName(ShapeKind k) {
    switch (k) {
        case ShapeKind::Rect: return "rect";
        case ShapeKind::RoundRect: return "round rect";
        case ShapeKind::Ellipse: return "ellipse";
        case ShapeKind::Polygon: return "polygon";
        case ShapeKind::Path: return "path";
    }
    return "unknown kind";
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Both ends are included, so `segments` pieces give segments + 1 points.
void AddArc(std::vector<Vec2>& out, Vec2 c, Vec2 r, float from, float span, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float t = from + span * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(t) * r.x, c.y + std::sin(t) * r.y});
    }
}

// Fills a convex outline with a zig-zag strip that marches across from its leftmost point. Every
// triangle then spans a narrow band, which matters to rasterisers that walk each triangle's
// bounding box (SDL's software renderer does): a fan's long slivers cost many times the area.
void FillConvex(ShapeMesh& mesh, const std::vector<Vec2>& pts, Color c) {
    int n = static_cast<int>(pts.size());
    if (n < 3) return;
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (pts[i].x < pts[start].x) start = i;
    int base = static_cast<int>(mesh.positions.size());
    for (Vec2 p : pts) mesh.AddVertex(p, c);
    // Walks the outline from the leftmost point, wrapping past the end of the list.
    auto at = [&](int offset) { return base + (start + offset) % n; };
    // f climbs one side while b comes down the other. Six points give (0,1,5), (1,2,5), (2,4,5)
    // and (2,3,4): n - 2 triangles, with the long edges running across the shape instead of
    // meeting in one corner.
    int f = 1, b = n - 1;
    mesh.AddTriangle(at(0), at(f), at(b));
    while (f + 1 < b) {
        mesh.AddTriangle(at(f), at(f + 1), at(b));
        ++f;
        if (f + 1 >= b) break;
        mesh.AddTriangle(at(f), at(b - 1), at(b));
        --b;
    }
}

// A ring along a counter-clockwise closed outline, `w` wide: inside it for w > 0, outside for
// w < 0. Corners are mitred, limited so that a sharp corner does not throw a spike. The edge's
// vertices take `edge`, the offset ones `offset` (a feather fades to clear).
void Ring(ShapeMesh& mesh, const std::vector<Vec2>& pts, float w, Color edge, Color offset) {
    size_t n = pts.size();
    std::vector<Vec2> inner(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Vec2 e1 = (cur - prev).Normalized(), e2 = (next - cur).Normalized();
        // Edge directions turned a quarter left, which points inward on a counter-clockwise
        // outline: a bottom edge running (1,0) gets the normal (0,1).
        Vec2 n1{-e1.y, e1.x}, n2{-e2.y, e2.x};
        Vec2 m = n1 + n2;
        float len = w;
        // The edges double back, so their normals cancel and the sum has no usable direction.
        if (m.SqrLength() < 1e-8f) {
            m = n2;
        } else {
            m = m.Normalized();
            // Lengthens the offset so that both edges stay `w` away. At a square corner the dot
            // product is about 0.707, giving about 1.414 * w; the floor of 0.25 caps it at 4 * w.
            len = w / std::max(Vec2::Dot(m, n2), 0.25f);
        }
        inner[i] = cur + m * len;
    }
    int base = static_cast<int>(mesh.positions.size());
    for (size_t i = 0; i < n; ++i) {
        // Vertices are stored in pairs, edge then offset, which is why the indices below step by
        // two.
        mesh.AddVertex(pts[i], edge);
        mesh.AddVertex(inner[i], offset);
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        int j = (i + 1) % static_cast<int>(n);
        int o0 = base + 2 * i, i0 = o0 + 1, o1 = base + 2 * j, i1 = o1 + 1;
        mesh.AddTriangle(o0, o1, i1);
        mesh.AddTriangle(o0, i1, i0);
    }
}

// Widens the art box by the vertices from `fromVertex` on. The first vertex of all seeds the box,
// so the zero defaults do not count as art.
void GrowArt(ShapeMesh& mesh, size_t fromVertex) {
    for (size_t i = fromVertex; i < mesh.positions.size(); ++i) {
        Vec2 p = mesh.positions[i];
        if (!mesh.hasArt) {
            mesh.artMin = mesh.artMax = p;
            mesh.hasArt = true;
        }
        mesh.artMin = {std::min(mesh.artMin.x, p.x), std::min(mesh.artMin.y, p.y)};
        mesh.artMax = {std::max(mesh.artMax.x, p.x), std::max(mesh.artMax.y, p.y)};
    }
}

void Disc(ShapeMesh& mesh, Vec2 center, float r, Color c) {
    // A tiny disc could get by with fewer segments, but eight keep caps and joins looking round.
    int n = std::max(Tessellator::ArcSegments(r, 2 * kPi), 8);
    std::vector<Vec2> pts(n);
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[i] = {center.x + std::cos(t) * r, center.y + std::sin(t) * r};
    }
    FillConvex(mesh, pts, c);
}

// A polyline `w` wide with round joins and caps: a quad per segment and a disc per point.
void Stroke(ShapeMesh& mesh, const std::vector<Vec2>& pts, bool closed, float w, Color c) {
    float h = w * 0.5f;
    // An open path has one segment fewer than points. The list must not be empty, or the unsigned
    // subtraction wraps; AddShape makes sure of two points.
    size_t segs = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        Vec2 d = (b - a).Normalized();
        // Already scaled to half the width, so adding and subtracting it gives the two long sides
        // of the quad.
        Vec2 nrm{-d.y * h, d.x * h};
        int v0 = mesh.AddVertex(a - nrm, c), v1 = mesh.AddVertex(b - nrm, c);
        int v2 = mesh.AddVertex(b + nrm, c), v3 = mesh.AddVertex(a + nrm, c);
        mesh.AddTriangle(v0, v1, v2);
        mesh.AddTriangle(v0, v2, v3);
    }
    for (Vec2 p : pts) Disc(mesh, p, h, c);
}

// Warnings already given, kept for the whole process, so tessellating the same broken shape again
// stays quiet.
std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

}  // namespace

int Tessellator::ArcSegments(float radius, float radians) {
    float turns = std::fabs(radians) / (2 * kPi);
    int lo = std::max(2, static_cast<int>(std::ceil(turns * 12)));
    int hi = std::max(lo, static_cast<int>(std::ceil(turns * 128)));
    // At or below the tolerance the acos argument would drop to zero or less, and past -1 it has
    // no result. Written as a negation so that a NaN radius also ends here.
    if (!(radius > kArcTolerance)) return lo;
    // A chord spanning the angle `step` strays radius * (1 - cos(step / 2)) from the arc; this
    // solves for the step that makes it equal the tolerance. A full circle of radius 1 has a step
    // of about 0.179 and needs 36 segments, within the limits of 12 and 128.
    float step = 2 * std::acos(1 - kArcTolerance / radius);
    int n = static_cast<int>(std::ceil(std::fabs(radians) / step));
    return std::clamp(n, lo, hi);
}

// The refusals come before anything is appended. `place` has unit scale, so radii and widths mean
// the same in the shape's frame and in the mesh.
std::string Tessellator::AddShape(const ShapeDef& s, ShapeMesh& mesh, float feather) {
    size_t firstVertex = mesh.positions.size();
    if (!Finite(s.center) || !Finite(s.size) || !std::isfinite(s.rotation) || !std::isfinite(s.cornerRadius) ||
        !std::isfinite(s.outlineWidth) || !std::isfinite(s.strokeWidth))
        return "a value is not a number";
    Affine2 place = Affine2::TRS(s.center, s.rotation * kDeg2Rad, {1, 1});
    // The sign of a size is ignored; only a zero extent is refused further down.
    Vec2 half{std::fabs(s.size.x) * 0.5f, std::fabs(s.size.y) * 0.5f};
    std::vector<Vec2> outline;  // counter-clockwise, in the shape's frame
    float maxRing = 0;          // the widest outline that still fits inside

    switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect: {
            if (half.x <= 0 || half.y <= 0) return "zero size";
            // The radius cannot pass half the shorter side: a 4 by 2 rectangle asking for 3 gets 1
            // and becomes a capsule.
            float r = s.kind == ShapeKind::RoundRect ? std::clamp(s.cornerRadius, 0.0f, std::min(half.x, half.y)) : 0;
            if (r <= 1e-5f) {
                outline = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            } else {
                int k = ArcSegments(r, kPi / 2);
                // Corners go lower right, upper right, upper left, lower left, which keeps the
                // outline counter-clockwise; the straight sides are the gaps between arcs.
                AddArc(outline, {half.x - r, -half.y + r}, {r, r}, -kPi / 2, kPi / 2, k);
                AddArc(outline, {half.x - r, half.y - r}, {r, r}, 0, kPi / 2, k);
                AddArc(outline, {-half.x + r, half.y - r}, {r, r}, kPi / 2, kPi / 2, k);
                AddArc(outline, {-half.x + r, -half.y + r}, {r, r}, kPi, kPi / 2, k);
                // When the radius uses up a whole side, one arc ends where the next starts. The
                // doubled point would give Ring an edge of zero length.
                outline = Triangulator::Clean(outline);
            }
            maxRing = std::min(half.x, half.y);
            break;
        }
        case ShapeKind::Ellipse: {
            if (half.x <= 0 || half.y <= 0) return "zero size";
            // The longer half-axis sets the count, since it needs the finer steps.
            int n = std::max(ArcSegments(std::max(half.x, half.y), 2 * kPi), 12);
            for (int i = 0; i < n; ++i) {
                float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
                outline.push_back({std::cos(t) * half.x, std::sin(t) * half.y});
            }
            maxRing = std::min(half.x, half.y);
            break;
        }
        case ShapeKind::Polygon: {
            for (Vec2 p : s.points)
                if (!Finite(p)) return "a point is not a number";
            outline = Triangulator::Clean(s.points);
            std::string why = Triangulator::Check(outline);
            if (!why.empty()) return why;
            // Points may be listed either way round, but Ring would put the outline outside and
            // the feather inside a clockwise shape.
            if (Triangulator::SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
            // The widest ring that fits is not worked out for polygons, so this lets the outline
            // width through as given.
            maxRing = 1e30f;
            break;
        }
        case ShapeKind::Path: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) {
                if (!Finite(p)) return "a point is not a number";
                pts.push_back(place.Apply(p));
            }
            pts = Triangulator::Clean(pts);
            if (pts.size() < 2) return "fewer than 2 distinct points";
            if (!(s.strokeWidth > 0)) return "no stroke width";
            float inner = s.strokeWidth;
            if (s.outlineWidth > 0 && s.outline.a > 0) {
                // The outline is a full-width stroke with a narrower one laid over it. A width of
                // 0.5 with an outline of 0.1 leaves a fill of 0.3; once the outline takes half the
                // width or more, no fill is drawn.
                Stroke(mesh, pts, s.closed, s.strokeWidth, s.outline);
                inner = s.strokeWidth - 2 * s.outlineWidth;
            }
            if (inner > 0) Stroke(mesh, pts, s.closed, inner, s.fill);
            GrowArt(mesh, firstVertex);
            // Paths leave here, before the feather step, so their edges stay hard.
            return {};
        }
        default: return "unknown kind";
    }

    for (Vec2& p : outline) p = place.Apply(p);
    if (s.kind == ShapeKind::Polygon) {
        std::vector<int> tris;
        if (!Triangulator::Triangulate(outline, tris)) return "cannot be filled (degenerate corners)";
        // The triangulator numbers points from zero within this outline, so its indices are
        // shifted past the vertices already in the mesh.
        int base = static_cast<int>(mesh.positions.size());
        for (Vec2 p : outline) mesh.AddVertex(p, s.fill);
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            mesh.AddTriangle(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
    } else {
        FillConvex(mesh, outline, s.fill);
    }
    bool outlined = s.outlineWidth > 0 && s.outline.a > 0;
    // Added after the fill so that it lies over it. The cap of half the shorter side keeps the
    // ring from crossing the middle and coming out on the far side.
    if (outlined) Ring(mesh, outline, std::min(s.outlineWidth, maxRing), s.outline, s.outline);
    // Has to come before the feather ring, whose vertices would otherwise widen the art box and
    // with it the nominal size.
    GrowArt(mesh, firstVertex);
    if (feather > 0) {
        Color edge = outlined ? s.outline : s.fill;
        // Keeps the edge's red, green and blue and drops only alpha, so the fade does not shift in
        // colour.
        Color clear = edge;
        clear.a = 0;
        Ring(mesh, outline, -feather, edge, clear);
    }
    return {};
}

ShapeMesh Tessellator::Tessellate(const ShapeSet& set, const std::string& owner, float feather) {
    ShapeMesh mesh;
    for (size_t i = 0; i < set.shapes.size(); ++i) {
        const ShapeDef& s = set.shapes[i];
        size_t vertsBefore = mesh.positions.size(), indicesBefore = mesh.indices.size();
        std::string why = AddShape(s, mesh, feather);
        if (why.empty()) continue;
        // Colours and positions are cut back together to stay one to one, and the indices so that
        // none points past the end.
        mesh.positions.resize(vertsBefore);
        mesh.colors.resize(vertsBefore);
        mesh.indices.resize(indicesBefore);
        std::string line = "render: skipped shape " + std::to_string(i) + " (" + KindName(s.kind) + ") of '" + owner +
                           "': " + why;
        if (Logged().insert(line).second) Log::Warning(line);
    }
    mesh.UpdateBounds();
    mesh.pivot = set.pivot;
    bool hasSize = set.size.x > 0 && set.size.y > 0;
    // Both sides must be positive for the set's size to count; a set giving only a width gets the
    // art's own extent on both axes.
    mesh.size = hasSize ? set.size : (mesh.hasArt ? mesh.artMax - mesh.artMin : Vec2{0, 0});
    return mesh;
}

}  // namespace Torvane::Engine
