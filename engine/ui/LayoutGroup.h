#pragma once
// Base of the layout groups: they place and size the active children of their node (those with
// a rectangle and not ignoring layout) inside the node's rectangle less `padding`, and report
// the size they would like (for a size fitter or an enclosing group). Children placed by a group
// are anchored at the group's top-left corner. Canvas units.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextAnchor.h"

namespace Torvane::Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    static void Reflect(Reflector<RectOffset>& r) {
        r.Field("left", &RectOffset::left);
        r.Field("right", &RectOffset::right);
        r.Field("top", &RectOffset::top);
        r.Field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Reflect(Reflector<LayoutGroup>& r) {
        r.Field("padding", &LayoutGroup::padding);
        r.Field("childAlignment", &LayoutGroup::childAlignment);
    }

    virtual LayoutSizes ComputeSizes() const = 0;
    // Places the children; the layout pass calls it before laying out the children themselves.
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child at (x, y) from this rectangle's top-left corner (x right, y down), sized w x h.
    static void Place(RectTransform* child, float x, float y, float w, float h);
};

}  // namespace Torvane::Engine
