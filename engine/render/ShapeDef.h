#pragma once
// The project's vector art as data: a shape is a filled outline (rect, rounded rect, ellipse,
// polygon) or a stroked path, with a fill colour and a dark outline. A shape set is one piece of
// art (a sprite, or a skeleton attachment). Units are those of the owner: world units for
// sprites and attachments. Render tessellates each set once.
//
// Polygon and path points are relative to `center` and turn with `rotation`, like the other
// kinds. A path is stroked in its `fill` colour, `strokeWidth` wide, with round joins and caps.
// An outline is a ring `outlineWidth` wide just inside the shape's edge, drawn over the fill, so
// the silhouette keeps the shape's size; a path's outline lies inside its stroke the same way.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

enum class ShapeKind { Rect = 0, RoundRect = 1, Ellipse = 2, Polygon = 3, Path = 4 };

struct ShapeDef {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 center{0, 0};          // rect, round rect, ellipse
    Vec2 size{1, 1};            // full width and height
    float rotation = 0;         // degrees, about `center`
    float cornerRadius = 0;     // round rect
    std::vector<Vec2> points;   // polygon (closed) or path (open unless `closed`)
    bool closed = false;        // path
    float strokeWidth = 0.05f;  // path
    Color fill{1, 1, 1, 1};
    Color outline{0.24f, 0.16f, 0.12f, 1};
    float outlineWidth = 0;  // 0: no outline

    static void Reflect(Reflector<ShapeDef>& r) {
        r.Field("kind", &ShapeDef::kind);
        r.Field("center", &ShapeDef::center);
        r.Field("size", &ShapeDef::size);
        r.Field("rotation", &ShapeDef::rotation);
        r.Field("cornerRadius", &ShapeDef::cornerRadius);
        r.Field("points", &ShapeDef::points);
        r.Field("closed", &ShapeDef::closed);
        r.Field("strokeWidth", &ShapeDef::strokeWidth);
        r.Field("fill", &ShapeDef::fill);
        r.Field("outline", &ShapeDef::outline);
        r.Field("outlineWidth", &ShapeDef::outlineWidth);
    }
};

// A sprite's art: shapes in the sprite's own units, placed so that `pivot` is the point that sits
// on the node's origin. `size` is the art's nominal size (what a sprite renderer's drawn size
// scales from); zero means the bounds of the shapes.
struct ShapeSet {
    std::vector<ShapeDef> shapes;  // drawn in order
    Vec2 pivot{0, 0};
    Vec2 size{0, 0};
    static void Reflect(Reflector<ShapeSet>& r) {
        r.Field("shapes", &ShapeSet::shapes);
        r.Field("pivot", &ShapeSet::pivot);
        r.Field("size", &ShapeSet::size);
    }
};

}  // namespace Torvane::Engine
