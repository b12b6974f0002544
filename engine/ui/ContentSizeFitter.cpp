/*
 * Replaces the node's width, height or both with the minimum or preferred size measured by
 * LayoutSizes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

void ContentSizeFitter::Fit() {
    RectTransform* rt = GetNode()->GetComponent<RectTransform>();
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    LayoutSizes s = LayoutSizes::Of(GetNode());
    // Start from the current size, so an unconstrained axis keeps its value when both are written
    // back.
    Vec2 size = rt->Size();
    if (horizontalFit != FitMode::Unconstrained) size.x = horizontalFit == FitMode::MinSize ? s.min.x : s.preferred.x;
    if (verticalFit != FitMode::Unconstrained) size.y = verticalFit == FitMode::MinSize ? s.min.y : s.preferred.y;
    rt->SetSize(size);
}

}  // namespace Torvane::Engine
