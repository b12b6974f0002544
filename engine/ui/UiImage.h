#pragma once
// A UI picture, registered as "Image" (the C++ name keeps clear of the draw list's Image): a flat
// panel filling the rectangle (plain, rounded or oval, with an optional outline drawn inside the
// edge) and/or a piece of vector art (a named shape sprite, or shapes
// given inline) fitted into the rectangle. Corner radius and outline width are canvas units.
#include <string>

#include "engine/render/ShapeDef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace Torvane::Engine {

enum class ImageFill { Rect = 0, RoundRect = 1, Ellipse = 2, None = 3 };

class UiImage : public Graphic {
public:
    ImageFill fill = ImageFill::Rect;
    float cornerRadius = 24;
    float outlineWidth = 0;
    Color outlineColor{0.24f, 0.16f, 0.12f, 1};
    std::string sprite;  // a shape-set asset key (drawn over the panel), as sprite renderers use
    ShapeSet shapes;     // inline art, used when `sprite` is empty
    Color artTint{1, 1, 1, 1};
    bool preserveAspect = true;

    static void Reflect(Reflector<UiImage>& r) {
        r.Base<Graphic>();
        r.Field("fill", &UiImage::fill);
        r.Field("cornerRadius", &UiImage::cornerRadius);
        r.Field("outlineWidth", &UiImage::outlineWidth);
        r.Field("outlineColor", &UiImage::outlineColor);
        r.Field("sprite", &UiImage::sprite);
        r.Field("shapes", &UiImage::shapes);
        r.Field("artTint", &UiImage::artTint);
        r.Field("preserveAspect", &UiImage::preserveAspect);
    }

    void Draw(const UiDrawContext& ctx) override;
    bool HitTest(Vec2 local, const UiRect& rect) const override;

private:
    UiMesh mesh_;
};

}  // namespace Torvane::Engine
