#include "ui/screens/CloudLandscape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using Layer = UI::CloudLandscape::Layer;

// A board where rows 0-2 are open, row 3 opens at level 2 and rows 4-6 at level 3.
int RowLevels(Core::Vector2Int cell) { return cell.y <= 2 ? 1 : cell.y == 3 ? 2 : 3; }

std::vector<Core::Vector2Int> Rows(int from, int to) {
    std::vector<Core::Vector2Int> cells;
    for (int y = from; y <= to; ++y)
        for (int x = 0; x < 7; ++x) cells.push_back({x, y});
    return cells;
}

std::vector<UI::CloudLandscape::Puff> Of(const std::vector<UI::CloudLandscape::Puff>& puffs, Layer layer) {
    std::vector<UI::CloudLandscape::Puff> found;
    std::copy_if(puffs.begin(), puffs.end(), std::back_inserter(found), [layer](const auto& p) { return p.Depth == layer; });
    return found;
}

} // namespace

// Each closed cell has its own puff near it; the puffs are not all alike, and the same
// area lies the same way every time (no random draws).
TEST(CloudLandscape, EveryCellHasItsOwnPuffAndTheyDiffer) {
    auto area = Rows(4, 6);
    auto puffs = UI::CloudLandscape::Lay(area, 3, 1, RowLevels);
    auto body = Of(puffs, Layer::Body);
    ASSERT_EQ(body.size(), area.size());
    std::set<std::pair<int, int>> covered;
    for (const auto& puff : body) {
        auto cell = std::make_pair(static_cast<int>(std::lround(puff.X)), static_cast<int>(std::lround(puff.Y)));
        EXPECT_LT(std::abs(puff.X - cell.first), 0.25f);
        EXPECT_LT(std::abs(puff.Y - cell.second), 0.25f);
        covered.insert(cell);
    }
    EXPECT_EQ(covered.size(), area.size()) << "one puff a cell";
    std::set<float> sizes;
    std::set<int> shapes;
    for (const auto& puff : body) {
        sizes.insert(puff.Size);
        shapes.insert(puff.Shape);
    }
    EXPECT_GT(sizes.size(), area.size() / 2) << "sizes vary";
    EXPECT_EQ(shapes.size(), std::size(UI::CloudLandscape::Shapes)) << "every puff picture is used";

    auto again = UI::CloudLandscape::Lay(area, 3, 1, RowLevels);
    ASSERT_EQ(again.size(), puffs.size());
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        EXPECT_EQ(again[i].X, puffs[i].X);
        EXPECT_EQ(again[i].Size, puffs[i].Size);
    }
    // Lower puffs lie over the ones above them.
    for (std::size_t i = 1; i < body.size(); ++i) EXPECT_LE(body[i].Y, body[i - 1].Y);
}

// Where the area meets the board open before it, its puffs are drawn back from the open
// side, and the outline is drawn round the mass only, not round inner puffs.
TEST(CloudLandscape, TheEdgeFacingTheOpenBoardIsDrawnBackAndOutlined) {
    auto area = Rows(3, 3);
    auto facingOpen = Of(UI::CloudLandscape::Lay(area, 2, 1, RowLevels), Layer::Body);
    // The same row with nothing open below it.
    auto closedBelow = Of(UI::CloudLandscape::Lay(area, 2, 1, [](Core::Vector2Int) { return 2; }), Layer::Body);
    ASSERT_EQ(facingOpen.size(), closedBelow.size());
    for (std::size_t i = 0; i < facingOpen.size(); ++i) {
        EXPECT_GT(facingOpen[i].Y, closedBelow[i].Y) << "drawn up, away from the open row";
        EXPECT_LT(facingOpen[i].Size, closedBelow[i].Size) << "and smaller";
    }

    auto block = Rows(4, 6);
    auto laid = UI::CloudLandscape::Lay(block, 3, 1, RowLevels);
    auto blockBody = Of(laid, Layer::Body);
    std::size_t edges = std::count_if(blockBody.begin(), blockBody.end(), [](const auto& p) { return p.Edge; });
    EXPECT_EQ(Of(laid, Layer::Rim).size(), edges);
    // Only the middle row's inner cells, (1..5, 5), have the area on all four sides.
    EXPECT_EQ(blockBody.size() - edges, 5u);
    EXPECT_EQ(Of(laid, Layer::Shade).size(), blockBody.size()) << "the whole mass casts a shadow";
}

struct PadlockCase {
    const char* name;
    std::vector<Core::Vector2Int> area;
    int level;
    Core::Vector2Int expected;
};

class CloudPadlock : public ::testing::TestWithParam<PadlockCase> {};

// The padlock stands where the cells open next: on the area's edge beside the board opened
// before it, near the area's middle; an area touching nothing opened before it keeps the
// cell nearest its middle.
TEST_P(CloudPadlock, StandsOnTheEdgeWhereTheAreaOpens) {
    const PadlockCase& c = GetParam();
    auto levels = [](Core::Vector2Int cell) {
        if (cell.x >= 5 && cell.y <= 3) return 2; // a column pair at the right
        if (cell.y == 6 && cell.x >= 5) return 4; // a corner, beside level 2 only through level 3
        if (cell.y >= 4) return 3;
        return 1;
    };
    EXPECT_EQ(UI::CloudLandscape::PadlockCell(c.area, c.level, levels), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Areas, CloudPadlock,
    ::testing::Values(
        PadlockCase{"right columns beside the open board", {{5, 0}, {6, 0}, {5, 1}, {6, 1}, {5, 2}, {6, 2}}, 2, {5, 1}},
        PadlockCase{"a row over the open rows", {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}, 3, {2, 4}},
        PadlockCase{"an area that borders only later ones", {{6, 6}}, 1, {6, 6}}),
    [](const auto& info) { return std::to_string(info.index); });
