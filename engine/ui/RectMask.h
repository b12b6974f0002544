#pragma once
// Clips everything below its node to its rectangle, for drawing and for the pointer (a scroll
// view's viewport). The clip is the rectangle's bounding box on screen.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class RectMask : public Component {
public:
    static void Reflect(Reflector<RectMask>&) {}
};

}  // namespace Torvane::Engine
