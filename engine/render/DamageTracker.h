#pragma once
// What changed on screen since the frame before, for a target that keeps its pixels between
// frames (a software surface): each frame's triangles are recorded as drawn (pixels, one vertex
// each, batch by batch), compared with the last frame's, and the pixels any difference can touch
// are gathered into a few rectangles. Redrawing only those gives the same picture as redrawing
// everything, at the cost of what moved: in a scene where two characters animate in front of
// still panels and text, a sliver of the screen.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace Torvane::Engine {

class DamageTracker {
public:
    struct Batch {
        std::shared_ptr<const Image> image;  // kept until the next frame, so its address is not reused
        uint32_t version = 0;
        SDL_Rect clip{0, 0, 0, 0};    // pixels; w <= 0: none
        size_t first = 0, count = 0;  // triangles in Frame::vertices (three vertices each)
    };
    struct Frame {
        int width = 0, height = 0;
        SDL_Color clear{0, 0, 0, 255};
        std::vector<Batch> batches;
        std::vector<SDL_Vertex> vertices;
        void Clear() {
            batches.clear();
            vertices.clear();
        }
    };

    // The frame being recorded; starts empty.
    Frame& Next() { return next_; }
    // The rectangles (pixels, within the target) where Next differs from the frame last
    // committed. False when everything must be drawn: no frame before, another size or clear
    // colour, another number of batches, or so much changed that one full redraw is cheaper.
    bool Damage(std::vector<SDL_Rect>& out);
    // Next becomes the frame to compare with; a fresh Next begins.
    void Commit();
    // Forgets the last frame (the target's pixels were lost or changed behind our back).
    void Reset() { havePrevious_ = false; }

    // At most this many rectangles come out; nearby ones are merged into one.
    static constexpr size_t kMaxRects = 6;

private:
    void AddTriangle(const SDL_Vertex* v, const SDL_Rect& clip);
    void Add(SDL_Rect r);

    Frame previous_, next_;
    bool havePrevious_ = false;
    int width_ = 0, height_ = 0;
    std::vector<SDL_Rect> rects_;
};

}  // namespace Torvane::Engine
