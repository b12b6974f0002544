/*
 * Works out a node's size wishes in layers: its current size, then what an enabled group or label
 * measures, then the overrides of an enabled LayoutElement.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace Torvane::Engine {

LayoutSizes LayoutSizes::Of(const Node* node) {
    LayoutSizes s;
    const UiParts& parts = UiParts::Of(node);
    RectTransform* rt = parts.rect;
    if (rt) s.preferred = rt->Size();
    LayoutGroup* group = parts.group;
    Label* label = parts.label;
    LayoutElement* element = parts.element;
    if (group && group->Enabled()) {
        // A group replaces min and flexible as well and wins over a label on the same node; a
        // label sets only preferred.
        s = group->ComputeSizes();
    } else if (label && label->Enabled()) {
        s.preferred = label->PreferredSize(rt ? rt->Size().x : 0);
    }
    if (LayoutElement* e = element; e && e->Enabled()) {
        if (e->minWidth >= 0) s.min.x = e->minWidth;
        if (e->minHeight >= 0) s.min.y = e->minHeight;
        if (e->preferredWidth >= 0) s.preferred.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.preferred.y = e->preferredHeight;
        if (e->flexibleWidth >= 0) s.flexible.x = e->flexibleWidth;
        if (e->flexibleHeight >= 0) s.flexible.y = e->flexibleHeight;
    }
    // Done last because an override can lift min above preferred: min 80 with preferred 50 ends as
    // 80.
    s.preferred.x = std::max(s.preferred.x, s.min.x);
    s.preferred.y = std::max(s.preferred.y, s.min.y);
    return s;
}

}  // namespace Torvane::Engine
