#pragma once
// Sizes a layout group should give this element, in canvas units; a negative value leaves that
// size to the element's content. `ignoreLayout` takes the element out of its parent's layout.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    static void Reflect(Reflector<LayoutElement>& r) {
        r.Field("ignoreLayout", &LayoutElement::ignoreLayout);
        r.Field("minWidth", &LayoutElement::minWidth);
        r.Field("minHeight", &LayoutElement::minHeight);
        r.Field("preferredWidth", &LayoutElement::preferredWidth);
        r.Field("preferredHeight", &LayoutElement::preferredHeight);
        r.Field("flexibleWidth", &LayoutElement::flexibleWidth);
        r.Field("flexibleHeight", &LayoutElement::flexibleHeight);
    }
};

}  // namespace Torvane::Engine
