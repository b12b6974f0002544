#pragma once
// Base of everything a canvas draws (images, labels). A graphic fills its node's rectangle, is
// tinted by `color` and faded by the opacity groups above it, and, as a raycast target, is what
// the pointer hits (the event system then looks for handlers from its node upwards). One that
// `yieldsToWorld` stands back where a world object that takes pointer events lies under the
// point: a steering zone laid over the play field keeps the fingers that land on nothing else,
// and a finger on a touchable object is the object's.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace Torvane::Engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    bool yieldsToWorld = false;

    static void Reflect(Reflector<Graphic>& r) {
        r.Field("color", &Graphic::color);
        r.Field("raycastTarget", &Graphic::raycastTarget);
        r.Field("yieldsToWorld", &Graphic::yieldsToWorld);
    }

    RectTransform* Rect() const;
    // Appends this graphic's triangles.
    virtual void Draw(const UiDrawContext& ctx) = 0;
    // Whether a point in local units hits it, given its rectangle; the rectangle by default.
    virtual bool HitTest(Vec2 local, const UiRect& rect) const { return rect.Contains(local); }
};

}  // namespace Torvane::Engine
