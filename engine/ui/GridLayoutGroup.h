#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    // Cells per row; 0 fits as many as the width allows.
    int ColumnCount = 0;

    void Arrange() override;
    int Columns() const;
};

} // namespace Engine
