/*
 * Measures the cells as one block, aligns that block in the padded area, then places children by
 * index. The column count is settled before fitting, which changes only the height, so the count
 * still holds afterwards.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::Columns() const {
    if (ColumnCount > 0) return ColumnCount;
    auto* own = GetGameObject().GetComponent<RectTransform>();
    float width = own ? own->Size().x - Padding.left - Padding.right : 0;
    // One spacing is added because n cells have n - 1 gaps: width 320, cells of 100 and spacing 10
    // give 330 / 110 = 3. The minimum of 1 keeps Arrange from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((width + Spacing.x) / (CellSize.x + Spacing.x))));
}

void GridLayoutGroup::Arrange() {
    auto& own = RectTransform::Of(GetGameObject());
    std::vector<RectTransform*> children = LayoutChildren();
    int columns = Columns();
    int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = (count + columns - 1) / columns;
    int usedColumns = std::min(columns, std::max(count, 1));
    Vector2 content{usedColumns * CellSize.x + (usedColumns - 1) * Spacing.x,
                    rows * CellSize.y + std::max(rows - 1, 0) * Spacing.y};
    if (FitContent) own.SetSize({own.Size().x, content.y + Padding.top + Padding.bottom});
    Vector2 area = own.Size() - Vector2{Padding.left + Padding.right, Padding.top + Padding.bottom};
    Vector2 start{Padding.left + (area.x - content.x) * AnchorFractionX(ChildAlignment),
                  Padding.top + (area.y - content.y) * AnchorFractionY(ChildAlignment)};
    for (int i = 0; i < count; ++i) {
        int column = i % columns, row = i / columns;
        Vector2 topLeft = start + Vector2{column * (CellSize.x + Spacing.x), row * (CellSize.y + Spacing.y)};
        PlaceChild(*children[i], topLeft, CellSize);
    }
}

} // namespace Engine
