/*
 * Picks the children a layout group manages and turns its top-left, y-down placements into
 * anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace Torvane::Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : GetNode()->Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        const UiParts& parts = UiParts::Of(child.get());
        RectTransform* rt = parts.rect;
        if (!rt) continue;
        if (LayoutElement* e = parts.element; e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) {
    child->SyncFromNode();
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = {w, h};
    // The offset leads to the child's pivot and counts upwards, hence the minus: y = 10, height 40
    // and pivot.y 0.5 give -30.
    child->anchoredPosition = {x + w * child->pivot.x, -(y + h * (1 - child->pivot.y))};
    child->Apply();
}

}  // namespace Torvane::Engine
