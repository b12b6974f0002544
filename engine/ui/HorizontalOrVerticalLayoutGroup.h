#pragma once
// Children in a row (horizontal) or a column (vertical, from the top), `spacing` apart. With
// `childControl...` the group sets that size from the children's preferred sizes (plus a share
// of spare room for flexible children, or for all with `childForceExpand...`); without it the
// children keep their own size, and force-expand spreads them over the spare room instead.
#include "engine/ui/LayoutGroup.h"

namespace Torvane::Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    static void Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r) {
        r.Base<LayoutGroup>();
        r.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
        r.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
        r.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
        r.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
        r.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    }

    LayoutSizes ComputeSizes() const override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace Torvane::Engine
