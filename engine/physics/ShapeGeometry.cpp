/*
 * Checks points and turns them into polygons Box2D can take, by two separate routes. One welds the
 * points, wraps them in a convex hull and fills a shape if the hull passes the size checks, so
 * input order does not matter. The other reads the order as an outline, cuts ears off it and
 * merges the pieces again. Both work counter-clockwise, so a positive cross product means a convex
 * corner.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine::ShapeGeometry {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Shoelace sum, kept in double because the products of points far from the origin nearly cancel.
// Fewer than three points give 0.
float SignedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

// Each point is compared with the points kept so far, not with dropped ones: along a line at 0,
// 0.004 and 0.008 the middle one goes and the last stays.
static std::vector<Vec2> Weld(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (const Vec2& p : points) {
        bool dup = false;
        for (const Vec2& q : out)
            if ((p - q).SqrLength() < kWeldDistance * kWeldDistance) {
                dup = true;
                break;
            }
        if (!dup) out.push_back(p);
    }
    return out;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    points = Weld(points);
    if (points.size() < 3) return {};
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); };
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Upper chain, right to left; t keeps the pops from eating into the finished lower chain.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The walk ends on its starting point, so the repeat is cut off. Collinear input leaves two
    // points here, which MakeConvex refuses.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

bool MakeConvex(const std::vector<Vec2>& points, b2PolygonShape& shape) {
    for (const Vec2& p : points)
        if (!IsFinite(p)) return false;
    std::vector<Vec2> hull = ConvexHull(points);
    // A hull with too many corners is refused, not simplified. The caller's shape stays untouched
    // on every false return.
    if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    if (SignedArea(hull) < kMinArea) return false;
    // Every edge must be long enough for Box2D to take its normal, and no corner so flat that
    // its own hull pass would drop it and leave fewer than three.
    for (size_t i = 0; i < hull.size(); ++i)
        if ((hull[(i + 1) % hull.size()] - hull[i]).Length() < kWeldDistance) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) v[i].Set(hull[i].x, hull[i].y);
    shape.Set(v, static_cast<int32>(hull.size()));
    return true;
}

namespace {
// Expects a counter-clockwise triangle. Points on its border count as inside, so a corner touching
// the cut blocks an ear.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

bool IsConvexCCW(const std::vector<Vec2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Vec2::Cross(poly[(i + 1) % n] - poly[i], poly[(i + 2) % n] - poly[(i + 1) % n]) < -1e-7f) return false;
    return true;
}

// Joins two convex CCW pieces that share the edge a->b of `p` (b->a of `q`).
std::vector<Vec2> Join(const std::vector<Vec2>& p, size_t pi, const std::vector<Vec2>& q, size_t qi) {
    // p: ... p[pi] p[pi+1] ...; q has q[qi] == p[pi+1], q[qi+1] == p[pi].
    std::vector<Vec2> out;
    // With p = A B C, q = B A D and both indices 0, p gives B C and q gives A D: n + m - 2
    // corners.
    size_t n = p.size(), m = q.size();
    for (size_t k = 0; k < n; ++k) out.push_back(p[(pi + 1 + k) % n]);      // from p[pi+1] round to p[pi]
    out.pop_back();                                                         // p[pi] comes back from q
    for (size_t k = 0; k + 1 < m; ++k) out.push_back(q[(qi + 1 + k) % m]);  // q[qi+1] (= p[pi]) .. q[qi-1]
    return out;
}
}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
    for (const Vec2& p : outline)
        if (!IsFinite(p)) return {};
    // Drop welded neighbours and straight corners.
    std::vector<Vec2> poly;
    // Only neighbours are welded, since the order of the points is the outline.
    for (const Vec2& p : outline)
        if (poly.empty() || (p - poly.back()).SqrLength() >= kWeldDistance * kWeldDistance) poly.push_back(p);
    while (poly.size() > 1 && (poly.front() - poly.back()).SqrLength() < kWeldDistance * kWeldDistance) poly.pop_back();
    if (poly.size() < 3) return {};
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    if (std::fabs(SignedArea(poly)) < kMinArea) return {};

    std::vector<std::vector<Vec2>> pieces;
    if (poly.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvexCCW(poly)) {
        pieces.push_back(poly);
        return pieces;
    }
    // Ear clipping.
    std::vector<Vec2> rest = poly;
    int guard = static_cast<int>(rest.size() * rest.size()) + 8;
    while (rest.size() > 3 && guard-- > 0) {
        size_t n = rest.size();
        bool cut = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            float turn = Vec2::Cross(b - a, c - b);
            if (turn <= 1e-9f) {
                // The dot product tells a corner that runs straight on from one that doubles back;
                // the first is dropped without making a piece, the second is left in place.
                if (std::fabs(turn) <= 1e-9f && Vec2::Dot(b - a, c - b) > 0) {  // straight corner
                    rest.erase(rest.begin() + static_cast<long>(i));
                    cut = true;
                    break;
                }
                continue;
            }
            bool inside = false;
            for (size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                inside = PointInTriangle(rest[j], a, b, c);
            }
            if (inside) continue;
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        // No ear in a full round: the pieces already cut are discarded too.
        if (!cut) return {};
    }
    if (rest.size() == 3 && Vec2::Cross(rest[1] - rest[0], rest[2] - rest[1]) > 0) pieces.push_back(rest);

    // Merge neighbours while the union stays convex and small enough (fewer fixtures).
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto& p = pieces[i];
                auto& q = pieces[j];
                // The shared edge's two corners count once: pieces of 6 and 4 corners join into 8,
                // which fits, while 6 and 5 would make 9.
                if (p.size() + q.size() - 2 > static_cast<size_t>(b2_maxPolygonVertices)) continue;
                for (size_t pi = 0; pi < p.size() && !merged; ++pi)
                    for (size_t qi = 0; qi < q.size(); ++qi) {
                        // Both pieces run counter-clockwise, so a shared edge has opposite
                        // directions in them. Corners are copies of the same outline points, so no
                        // tolerance is needed.
                        if (!(p[(pi + 1) % p.size()] == q[qi] && p[pi] == q[(qi + 1) % q.size()])) continue;
                        std::vector<Vec2> joined = Join(p, pi, q, qi);
                        if (IsConvexCCW(joined)) {
                            pieces[i] = std::move(joined);
                            // j is above i, so the joined piece keeps its index. p and q must not
                            // be used after this; merged and the break end the loops and the
                            // search starts over.
                            pieces.erase(pieces.begin() + static_cast<long>(j));
                            merged = true;
                        }
                        break;
                    }
            }
    }
    return pieces;
}

}  // namespace Torvane::Engine::ShapeGeometry
