#pragma once
// The sizes a layout asks of an element (canvas units), found from its layout element, layout
// group, label, or else its current rectangle.
#include "engine/core/Math.h"

namespace Torvane::Engine {

class Node;

struct LayoutSizes {
    Vec2 min{0, 0};
    Vec2 preferred{0, 0};
    Vec2 flexible{0, 0};

    static LayoutSizes Of(const Node* node);
};

}  // namespace Torvane::Engine
