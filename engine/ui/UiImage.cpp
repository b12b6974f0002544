#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/log/Log.h"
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
        case ImageFill::Rect: mesh_.AddConvex(UiMesh::RoundRectOutline(r, 0), color, outlineColor, outlineWidth); break;
        case ImageFill::RoundRect:
            mesh_.AddConvex(UiMesh::RoundRectOutline(r, cornerRadius), color, outlineColor, outlineWidth);
            break;
        case ImageFill::Ellipse:
            mesh_.AddConvex(UiMesh::EllipseOutline(r.Center(), r.Size()), color, outlineColor, outlineWidth);
            break;
        case ImageFill::None: break;
    }
    const ShapeSet* art = nullptr;
    if (!sprite.empty()) {
        art = resolver_ ? resolver_(sprite) : nullptr;
        if (!art && !missingReported_) {
            missingReported_ = true;
            Log::Warning("UI image: unknown sprite '" + sprite + "'; drawing the panel only");
        }
    } else if (!shapes.shapes.empty()) {
        art = &shapes;
    }
    if (art) {
        UiRect b = UiMesh::Bounds(*art);
        if (b.width > 0 && b.height > 0) {
            float sx = r.width / b.width, sy = r.height / b.height;
            if (preserveAspect) sx = sy = std::min(sx, sy);
            Affine2 t{sx, 0, 0, sy, r.Center().x - b.Center().x * sx, r.Center().y - b.Center().y * sy};
            size_t first = mesh_.colors.size();
            for (const ShapeDef& s : art->shapes) mesh_.AddShape(s, t);
            Color tint = Tinted(artTint, {1, 1, 1, color.a});
            for (size_t i = first; i < mesh_.colors.size(); ++i) mesh_.colors[i] = Tinted(mesh_.colors[i], tint);
        }
    }
    ctx.AddMesh(mesh_.points, mesh_.colors, mesh_.indices);
}

bool UiImage::HitTest(Vec2 local, const UiRect& r) const {
    if (!r.Contains(local)) return false;
    if (fill != ImageFill::Ellipse) return true;
    Vec2 d = local - r.Center();
    float ax = r.width * 0.5f, ay = r.height * 0.5f;
    return ax > 0 && ay > 0 && (d.x * d.x) / (ax * ax) + (d.y * d.y) / (ay * ay) <= 1;
}

}  // namespace Torvane::Engine
