#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

RectTransform* Graphic::Rect() const { return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr; }

}  // namespace Torvane::Engine
