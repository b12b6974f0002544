/*
 * Builds a picture's panel and its vector art into one mesh and hands it to the draw context in a
 * single call, with the art's triangles after the panel's so that they lie over it. The mesh is
 * rebuilt from the current rectangle at each Draw. HitTest works from the rectangle or its ellipse
 * alone, ignoring the art and rounded corners.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

static Color Tinted(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void UiImage::Draw(const UiDrawContext& ctx) {
    RectTransform* rt = Rect();
    if (!rt) return;
    UiRect r = rt->Rect();
    if (r.width <= 0 || r.height <= 0) return;
    mesh_.Clear();
    switch (fill) {
        case ImageFill::Rect: mesh_.AddRoundRect(r, 0, color, outlineColor, outlineWidth); break;
        case ImageFill::RoundRect: mesh_.AddRoundRect(r, cornerRadius, color, outlineColor, outlineWidth); break;
        case ImageFill::Ellipse:
            mesh_.AddConvex(UiMesh::EllipseOutline(r.Center(), r.Size()), color, outlineColor, outlineWidth);
            break;
        case ImageFill::None: break;
    }
    // Art comes tessellated from the shape library (once per asset key or per inline set) and
    // is fitted into the rectangle about its bounds.
    std::shared_ptr<const ShapeMesh> art;
    if (!sprite.empty())
        art = ShapeLibrary::Instance().ByKey(sprite);
    else if (!shapes.shapes.empty())
        art = ShapeLibrary::Instance().ByContent(shapes, GetNode()->Path());
    if (art && !art->Empty()) {
        Vec2 bmin = art->boundsMin, bmax = art->boundsMax;
        Vec2 bsize = bmax - bmin;
        if (bsize.x > 0 && bsize.y > 0) {
            float sx = r.width / bsize.x, sy = r.height / bsize.y;
            // Art of 50x50 in a 200x100 rectangle gives scales 4 and 2; keeping the aspect takes 2
            // for both, so the art is drawn 100x100, centred.
            if (preserveAspect) sx = sy = std::min(sx, sy);
            Vec2 bc = (bmin + bmax) * 0.5f, rc = r.Center();
            // The art takes only the alpha of `color`: fading the picture fades both layers, while
            // the panel's hue stays off the art.
            Color tint = Tinted(artTint, {1, 1, 1, color.a});
            int base = static_cast<int>(mesh_.points.size());
            for (size_t i = 0; i < art->positions.size(); ++i) {
                Vec2 p = art->positions[i];
                mesh_.points.push_back({rc.x + (p.x - bc.x) * sx, rc.y + (p.y - bc.y) * sy});
                mesh_.colors.push_back(Tinted(art->colors[i], tint));
            }
            // Art indices count from zero, so they are shifted past the panel's vertices.
            for (int idx : art->indices) mesh_.indices.push_back(base + idx);
        }
    }
    ctx.AddMesh(mesh_.points, mesh_.colors, mesh_.indices);
}

bool UiImage::HitTest(Vec2 local, const UiRect& r) const {
    if (!r.Contains(local)) return false;
    if (fill != ImageFill::Ellipse) return true;
    Vec2 d = local - r.Center();
    float ax = r.width * 0.5f, ay = r.height * 0.5f;
    // Zero half-axes are ruled out first, so neither division can be by zero.
    return ax > 0 && ay > 0 && (d.x * d.x) / (ax * ax) + (d.y * d.y) / (ay * ay) <= 1;
}

}  // namespace Torvane::Engine
