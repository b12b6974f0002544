/*
 * Lays children out in one line, with a single piece of code for both directions: it works along a
 * main axis and a cross axis, and vertical_ decides which of x and y each one is. ComputeSizes
 * adds the children up along the main axis and takes the largest across it; Arrange shares out the
 * actual rectangle and places each child. Both ask LayoutSizes::Of for a child's wishes, which in
 * turn runs ComputeSizes of an enabled group on that child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

namespace {
float Axis(Vec2 v, bool y) { return y ? v.y : v.x; }
}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ComputeSizes() const {
    const bool v = vertical_;
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    LayoutSizes out;
    float mainMin = 0, mainPref = 0, crossMin = 0, crossPref = 0, mainFlex = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        LayoutSizes s = LayoutSizes::Of(c->GetNode());
        Vec2 own = c->Size();
        // A size the group does not control counts as it stands for both min and preferred, since
        // Arrange will not change it.
        float pm = controlMain ? Axis(s.preferred, v) : Axis(own, v);
        float mm = controlMain ? Axis(s.min, v) : Axis(own, v);
        float pc = controlCross ? Axis(s.preferred, !v) : Axis(own, !v);
        float mc = controlCross ? Axis(s.min, !v) : Axis(own, !v);
        mainPref += pm;
        mainMin += mm;
        mainFlex += Axis(s.flexible, v);
        crossPref = std::max(crossPref, pc);
        crossMin = std::max(crossMin, mc);
    }
    // The empty check is needed because size() - 1 is unsigned and would wrap round to a huge
    // count.
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    float padMain = v ? padding.Vertical() : padding.Horizontal();
    float padCross = v ? padding.Horizontal() : padding.Vertical();
    Vec2 pref = v ? Vec2{crossPref + padCross, mainPref + gaps + padMain}
                  : Vec2{mainPref + gaps + padMain, crossPref + padCross};
    Vec2 mn = v ? Vec2{crossMin + padCross, mainMin + gaps + padMain} : Vec2{mainMin + gaps + padMain, crossMin + padCross};
    out.preferred = pref;
    out.min = mn;
    out.flexible = v ? Vec2{0, mainFlex} : Vec2{mainFlex, 0};
    return out;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = GetNode()->GetComponent<RectTransform>();
    if (!self) return;
    const bool v = vertical_;
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const bool expandMain = v ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = v ? childForceExpandWidth : childForceExpandHeight;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vec2 size = self->Size();
    float availMain = (v ? size.y - padding.Vertical() : size.x - padding.Horizontal());
    float availCross = (v ? size.x - padding.Horizontal() : size.y - padding.Vertical());
    float startMain = v ? padding.top : padding.left;
    float startCross = v ? padding.left : padding.top;
    float alignMain = v ? AnchorDown(childAlignment) : AnchorX(childAlignment);
    float alignCross = v ? AnchorX(childAlignment) : AnchorDown(childAlignment);

    const size_t n = children.size();
    std::vector<float> mainSize(n), crossSize(n), flex(n);
    float total = spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        LayoutSizes s = LayoutSizes::Of(children[i]->GetNode());
        Vec2 own = children[i]->Size();
        mainSize[i] = controlMain ? Axis(s.preferred, v) : Axis(own, v);
        // Forced expansion gives a weight of at least 1, so children without a flexible size get a
        // share too.
        flex[i] = expandMain ? std::max(1.0f, Axis(s.flexible, v)) : Axis(s.flexible, v);
        if (controlCross)
            crossSize[i] = expandCross ? availCross : std::min(Axis(s.preferred, !v), availCross);
        else
            crossSize[i] = Axis(own, !v);
        total += mainSize[i];
    }
    float extra = availMain - total;
    // A slot is the stretch of the line a child occupies, mainSize the child's own length in it.
    // They differ only when room is spread without resizing.
    std::vector<float> slot(mainSize);
    // Children too long for the room keep their sizes; nothing shrinks towards min.
    if (extra > 0) {
        float totalFlex = 0;
        for (float f : flex) totalFlex += f;
        if (controlMain && totalFlex > 0) {
            // With 60 to spare and weights 1 and 2, the children grow by 20 and 40.
            for (size_t i = 0; i < n; ++i) mainSize[i] += extra * flex[i] / totalFlex;
            slot = mainSize;
            extra = 0;
        } else if (expandMain) {
            // Sizes stay; each child gets an equal share of the room and sits in it by alignment.
            for (size_t i = 0; i < n; ++i) slot[i] = mainSize[i] + extra / static_cast<float>(n);
            extra = 0;
        }
    }
    // Only room that nobody took moves the line as a whole. When extra is negative, the max keeps
    // the line starting at the padding and lets it run over the far end.
    float pos = startMain + std::max(0.0f, extra) * alignMain;
    for (size_t i = 0; i < n; ++i) {
        // Two children 50 long in 200 of room without spacing get slots of 100 when spread, so
        // alignment to the far end shifts each by 50 in its slot.
        float inSlot = (slot[i] - mainSize[i]) * alignMain;
        float cross = startCross + (availCross - crossSize[i]) * alignCross;
        if (v)
            Place(children[i], cross, pos + inSlot, crossSize[i], mainSize[i]);
        else
            Place(children[i], pos + inSlot, cross, mainSize[i], crossSize[i]);
        pos += slot[i] + spacing;
    }
}

}  // namespace Torvane::Engine
