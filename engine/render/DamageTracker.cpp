#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Torvane::Engine {

namespace {

// Beyond a triangle's bounding box a rasteriser never writes; two pixels of margin cover every
// rounding the renderer does on the way (rectangle fills, copies to whole pixels).
constexpr int kMargin = 2;
// Rectangles closer than this are merged: one redraw of the gap costs less than a second pass.
constexpr int kMergeGap = 24;

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - kMergeGap < b.x + b.w && b.x - kMergeGap < a.x + a.w && a.y - kMergeGap < b.y + b.h &&
           b.y - kMergeGap < a.y + a.h;
}

bool SameBatch(const DamageTracker::Batch& a, const DamageTracker::Batch& b) {
    return a.image == b.image && a.version == b.version && a.count == b.count && a.clip.x == b.clip.x &&
           a.clip.y == b.clip.y && a.clip.w == b.clip.w && a.clip.h == b.clip.h;
}

}  // namespace

void DamageTracker::Add(SDL_Rect r) {
    SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&r, &screen, &r)) return;
    for (size_t i = 0; i < rects_.size();) {
        if (Near(rects_[i], r)) {
            r = Union(rects_[i], r);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the grown rectangle may now reach others
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    // Too many: merge the pair whose union adds the least area.
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects_.size(); ++i)
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            long long extra = Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
            if (best < 0 || extra < best) best = extra, bi = i, bj = j;
        }
    SDL_Rect merged = Union(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bi));
    Add(merged);
}

void DamageTracker::AddTriangle(const SDL_Vertex* v, const SDL_Rect& clip) {
    float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    if (!(x0 == x0) || !(y0 == y0) || !(x1 == x1) || !(y1 == y1)) {  // NaN: nothing known, all of it
        Add({0, 0, width_, height_});
        return;
    }
    // Far outside the target a float does not fit an int; the target bounds it anyway.
    auto px = [](float f, float limit) { return static_cast<int>(std::clamp(f, -1.0f, limit + 1.0f)); };
    int ix0 = px(std::floor(x0), static_cast<float>(width_)) - kMargin;
    int iy0 = px(std::floor(y0), static_cast<float>(height_)) - kMargin;
    int ix1 = px(std::ceil(x1), static_cast<float>(width_)) + kMargin;
    int iy1 = px(std::ceil(y1), static_cast<float>(height_)) + kMargin;
    SDL_Rect r{ix0, iy0, ix1 - ix0, iy1 - iy0};
    if (clip.w > 0 && clip.h > 0 && !SDL_IntersectRect(&r, &clip, &r)) return;
    Add(r);
}

bool DamageTracker::Damage(std::vector<SDL_Rect>& out) {
    out.clear();
    rects_.clear();
    width_ = next_.width;
    height_ = next_.height;
    if (!havePrevious_ || previous_.width != next_.width || previous_.height != next_.height ||
        std::memcmp(&previous_.clear, &next_.clear, sizeof next_.clear) != 0 ||
        previous_.batches.size() != next_.batches.size())
        return false;
    for (size_t b = 0; b < next_.batches.size(); ++b) {
        const Batch& was = previous_.batches[b];
        const Batch& now = next_.batches[b];
        const SDL_Vertex* pv = previous_.vertices.data() + was.first * 3;
        const SDL_Vertex* nv = next_.vertices.data() + now.first * 3;
        if (!SameBatch(was, now)) {
            // Another image, clip or triangle count: all it covered then and covers now.
            for (size_t t = 0; t < was.count; ++t) AddTriangle(pv + t * 3, was.clip);
            for (size_t t = 0; t < now.count; ++t) AddTriangle(nv + t * 3, now.clip);
            continue;
        }
        for (size_t t = 0; t < now.count; ++t) {
            const SDL_Vertex* a = pv + t * 3;
            const SDL_Vertex* c = nv + t * 3;
            if (SameVertex(a[0], c[0]) && SameVertex(a[1], c[1]) && SameVertex(a[2], c[2])) continue;
            AddTriangle(a, was.clip);
            AddTriangle(c, now.clip);
        }
    }
    long long total = 0;
    for (const SDL_Rect& r : rects_) total += Area(r);
    if (total * 2 > static_cast<long long>(width_) * height_) return false;
    out = rects_;
    return true;
}

void DamageTracker::Commit() {
    std::swap(previous_, next_);
    next_.Clear();
    havePrevious_ = true;
}

}  // namespace Torvane::Engine
