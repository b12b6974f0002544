/*
 * Cleans, checks and fills simple polygons. The expected order is Clean, Check, then Triangulate:
 * Clean removes the doubled points that would make zero-length edges, and Check refuses outlines
 * that ear clipping cannot handle. Triangulate then cuts off one convex corner at a time and
 * returns indices into the caller's points. Tolerances mostly scale with the polygon's size,
 * because cross products grow with the square of length.
 */
#include "engine/render/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine {

namespace {

constexpr float kSamePoint = 1e-6f;

// Orientation of c against the line a->b: >0 left, <0 right, 0 on it (with a relative tolerance).
float Orient(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - a); }

// A box test only, so it means something just for a point already found to be on the line through
// a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) - kSamePoint <= p.x && p.x <= std::max(a.x, b.x) + kSamePoint &&
           std::min(a.y, b.y) - kSamePoint <= p.y && p.y <= std::max(a.y, b.y) + kSamePoint;
}

int Sign(float v, float eps) { return v > eps ? 1 : (v < -eps ? -1 : 0); }

// Whether segments ab and cd share any point (touching counts).
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Cross products are areas, hence the squared length: a longest segment of 10 gives a
    // tolerance of 0.0001.
    float scale = std::max({(b - a).Length(), (d - c).Length(), 1e-6f});
    float eps = 1e-6f * scale * scale;
    int o1 = Sign(Orient(a, b, c), eps), o2 = Sign(Orient(a, b, d), eps);
    int o3 = Sign(Orient(c, d, a), eps), o4 = Sign(Orient(c, d, b), eps);
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;  // a proper crossing
    if (o1 == 0 && OnSegment(a, b, c)) return true;
    if (o2 == 0 && OnSegment(a, b, d)) return true;
    if (o3 == 0 && OnSegment(c, d, a)) return true;
    if (o4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside, so a reflex vertex touching
    // the ear's edge blocks it.
    return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

}  // namespace

// Compares with the last point kept, not the last one read, so a run of tiny steps cannot slip
// through whole. The end is then trimmed against the start because the outline is closed.
std::vector<Vec2> Triangulator::Clean(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).SqrLength() > kSamePoint * kSamePoint) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).SqrLength() <= kSamePoint * kSamePoint) out.pop_back();
    return out;
}

// Shoelace sum, positive for counter-clockwise points. Summed in double because large products
// nearly cancel when the shape lies far from the origin.
float Triangulator::SignedArea(const std::vector<Vec2>& pts) {
    double sum = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

// Returns an empty string for a usable outline, else the reason. Compares edges pairwise, so the
// cost grows with the square of the point count.
std::string Triangulator::Check(const std::vector<Vec2>& pts) {
    for (Vec2 p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a point is not a number";
    size_t n = pts.size();
    if (n < 3) return "fewer than 3 distinct points";
    // All on one line: measured from the line through the two points farthest apart.
    size_t far = 0;
    for (size_t i = 1; i < n; ++i)
        if ((pts[i] - pts[0]).SqrLength() > (pts[far] - pts[0]).SqrLength()) far = i;
    // The axis runs from the first point to the one farthest from it.
    Vec2 axis = pts[far] - pts[0];
    float len = axis.Length();
    float offLine = 0;
    // The cross product divided by the axis length is the point's distance from the axis.
    for (Vec2 p : pts) offLine = std::max(offLine, std::fabs(Vec2::Cross(axis, p - pts[0])) / len);
    if (offLine <= 1e-6f * std::max(len, 1e-3f)) return "zero area";
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        for (size_t j = i + 1; j < n; ++j) {
            // The first and last edges are neighbours too, as they share pts[0].
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            Vec2 c = pts[j], d = pts[(j + 1) % n];
            if (adjacent) {
                // Neighbours share one end; they may not fold back over each other.
                Vec2 shared = (j == i + 1) ? b : a;
                Vec2 p = (j == i + 1) ? a : b;
                Vec2 q = (j == i + 1) ? d : c;
                float o = Orient(p, shared, q);
                float scale = std::max((shared - p).Length(), (q - shared).Length());
                // Folded back means in line and on the same side of the shared point. For (0,0),
                // (2,0), (1,0) the dot product is -2 * -1 = 2, so it is refused; carrying on
                // straight gives a negative one.
                if (std::fabs(o) <= 1e-6f * scale * scale && Vec2::Dot(p - shared, q - shared) > 0)
                    return "self-intersecting";
                continue;
            }
            if (SegmentsMeet(a, b, c, d)) return "self-intersecting";
        }
    }
    // Catches outlines that pass the edge tests yet enclose next to nothing.
    if (std::fabs(SignedArea(pts)) <= 1e-9f * len * len) return "zero area";
    return {};
}

// When this returns false, `out` may already hold some triangles, so the caller must discard them.
bool Triangulator::Triangulate(const std::vector<Vec2>& pts, std::vector<int>& out) {
    int n = static_cast<int>(pts.size());
    if (n < 3) return false;
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    // Only the index ring is reversed; the points stay put, and the results still refer to the
    // caller's order.
    if (SignedArea(pts) < 0) std::reverse(ring.begin(), ring.end());

    float extent = 0;
    for (Vec2 p : pts) extent = std::max({extent, std::fabs(p.x - pts[0].x), std::fabs(p.y - pts[0].y)});
    const float flat = 1e-9f * std::max(extent * extent, 1e-9f);

    int guard = 0;  // passes without progress
    size_t i = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        int ip = ring[(i + m - 1) % m], ic = ring[i % m], in = ring[(i + 1) % m];
        Vec2 a = pts[ip], b = pts[ic], c = pts[in];
        float turn = Orient(a, b, c);
        bool clip = false;
        if (std::fabs(turn) <= flat) {
            // A straight-through vertex adds nothing; drop it without a triangle.
            ring.erase(ring.begin() + static_cast<long>(i % m));
            guard = 0;
            continue;
        }
        // A left turn is a convex corner. It is an ear if no other remaining vertex lies in its
        // triangle.
        if (turn > 0) {
            clip = true;
            for (size_t k = 0; k < m && clip; ++k) {
                int v = ring[k];
                if (v == ip || v == ic || v == in) continue;
                Vec2 p = pts[v];
                // A vertex at the same place as a corner would count as inside and block the ear.
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) clip = false;
            }
        }
        if (clip) {
            out.push_back(ip);
            out.push_back(ic);
            out.push_back(in);
            ring.erase(ring.begin() + static_cast<long>(i % m));
            guard = 0;
            // Steps back to the previous vertex, whose corner has just changed and may now be an
            // ear.
            if (i > 0) --i;
        } else {
            i = (i + 1) % m;
            // More than a full round without a cut means no ear is left, and the loop would not
            // end.
            if (++guard > static_cast<int>(m)) return false;
        }
    }
    // The last three corners may be in line, in which case they add no triangle and the fill is
    // still complete.
    if (std::fabs(Orient(pts[ring[0]], pts[ring[1]], pts[ring[2]])) > flat) {
        out.push_back(ring[0]);
        out.push_back(ring[1]);
        out.push_back(ring[2]);
    }
    return true;
}

}  // namespace Torvane::Engine
