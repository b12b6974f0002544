#pragma once
// Children side by side, left to right.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Torvane::Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Reflect(Reflector<HorizontalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace Torvane::Engine
