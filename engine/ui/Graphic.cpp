/*
 * Looks up a graphic's rectangle through its node's UiParts; null while it has no node.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace Torvane::Engine {

RectTransform* Graphic::Rect() const { return GetNode() ? UiParts::Of(GetNode()).rect : nullptr; }

}  // namespace Torvane::Engine
