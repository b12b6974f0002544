/*
 * Measures and places children in a grid of equal cells. The size report and the placement both
 * take columns and rows from GridShape, so they agree as long as the width stays the same. A
 * child's place follows from its index alone; its own size is not read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    int k = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = k;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounded up so that the rows stay within k: 7 children with k = 3 take 3 columns.
        columns = std::max(1, (count + k - 1) / k);
    } else {
        RectTransform* self = GetNode()->GetComponent<RectTransform>();
        float width = self ? self->Size().x - padding.Horizontal() : 0;
        float step = cellSize.x + spacing.x;
        // The last cell has no gap after it, hence the added spacing: width 320, cells of 100 and
        // spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps float error from losing a column
        // on an exact fit.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
    }
    // Unused columns are dropped, so alignment works on the cells in use.
    if (constraint != GridConstraint::FixedRowCount) columns = std::max(1, std::min(columns, std::max(1, count)));
    rows = count > 0 ? (count + columns - 1) / columns : 0;
}

LayoutSizes GridLayoutGroup::ComputeSizes() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols, rows;
    GridShape(n, cols, rows);
    LayoutSizes s;
    s.preferred = {padding.Horizontal() + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
                   padding.Vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    s.min = s.preferred;
    // A flexible grid can narrow to one column; its min height stays that of the current shape.
    if (constraint == GridConstraint::Flexible) s.min.x = padding.Horizontal() + cellSize.x;
    return s;
}

void GridLayoutGroup::Arrange() {
    RectTransform* self = GetNode()->GetComponent<RectTransform>();
    if (!self) return;
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    int cols, rows;
    GridShape(n, cols, rows);
    Vec2 size = self->Size();
    float blockW = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float x0 = padding.left + (size.x - padding.Horizontal() - blockW) * AnchorX(childAlignment);
    float y0 = padding.top + (size.y - padding.Vertical() - blockH) * AnchorDown(childAlignment);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace Torvane::Engine
