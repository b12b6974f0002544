#pragma once
// Children in a grid of equal cells, filled row by row from the upper left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many cells as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace Torvane::Engine {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Reflect(Reflector<GridLayoutGroup>& r) {
        r.Base<LayoutGroup>();
        r.Field("cellSize", &GridLayoutGroup::cellSize);
        r.Field("spacing", &GridLayoutGroup::spacing);
        r.Field("constraint", &GridLayoutGroup::constraint);
        r.Field("constraintCount", &GridLayoutGroup::constraintCount);
    }

    // Columns and rows for `count` children in the current width.
    void GridShape(int count, int& columns, int& rows) const;
    LayoutSizes ComputeSizes() const override;
    void Arrange() override;
};

}  // namespace Torvane::Engine
