#pragma once
// Children one under another, top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Torvane::Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Reflect(Reflector<VerticalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace Torvane::Engine
