/*
 * Takes a snapshot of a running game's board and unfinished orders, then answers questions about
 * stock from it. Take reads the grid first and the orders second, filling the totals that Spare
 * later subtracts. The snapshot does not follow the game: after a move or a finished order, a new
 * one has to be taken. Makes stands apart and looks only at a generator's configuration.
 */
#include "BoardPicture.h"

#include "GameDriver.h"

#include "core/board/Board.h"
#include "core/generators/Generator.h"
#include "core/items/Item.h"
#include "core/tasks/TasksController.h"
#include "data/progress/AllTasksProgress.h"
#include "data/progress/MultipleItemsTaskProgress.h"
#include "engine/scene/GameObject.h"
#include "services/staticdata/tables/GeneratorConfig.h"

namespace Sim {

BoardPicture BoardPicture::Take(const GameDriver& game) {
    BoardPicture picture;
    const UI::GameScreenComposer::Screen& screen = game.Screen();
    const Core::Board& board = *screen.Board;
    const Core::BoardGrid& grid = board.Grid();
    picture.OpenCells = static_cast<int>(grid.IncludedCells().size());
    picture.FreeCells = static_cast<int>(grid.EmptyIncludedCells().size());
    for (Core::Vector2Int cell : grid.OccupiedCells()) {
        if (!grid.IsIncluded(cell)) continue;
        Piece piece{cell, grid.At(cell)->ItemData(), nullptr};
        // Generator stays null for a piece with no item object on the board or whose object has no
        // generator component.
        if (Core::Item* item = board.ItemAt(cell)) piece.Generator = item->GetGameObject().GetComponent<Core::Generator>();
        picture.Pieces.push_back(piece);
    }
    picture.Have = board.UnlockedItemsMap();

    Data::AllTasksProgress* progress = screen.Tasks ? screen.Tasks->Progress() : nullptr;
    // Without task progress the board half is still returned, with no orders and no needs, so
    // Spare then equals what is on hand.
    if (!progress) return picture;
    for (Data::MultipleItemsTaskProgress* order : progress->MultipleItemsTaskProgressesSorted()) {
        if (order->Completed()) continue;
        picture.Orders.push_back(order);
        for (const auto& requirement : order->SingleTaskProgresses()) {
            const Core::ItemAmount& target = requirement.TargetItemAmount();
            // Needs add up over all unfinished orders and use the full target, even where the
            // requirement is already collected: orders for 2 and 1 of the same item give 3. Only
            // uncollected requirements go on to Missings.
            picture.Need[target.ItemData()] += target.Amount();
            if (!requirement.AllCollected())
                picture.Missings.push_back({order, target.ItemData(), target.Amount(), requirement.CurrentAmount()});
        }
    }
    return picture;
}

// An item absent from either map counts as 0. The result is negative when the orders want more
// than there is: 3 on hand and 5 needed gives -2.
int BoardPicture::Spare(const Core::ItemData& item) const {
    auto have = Have.find(item);
    auto need = Need.find(item);
    return (have == Have.end() ? 0 : have->second) - (need == Need.end() ? 0 : need->second);
}

// The limit is inclusive: with upToNumber 3, an item numbered 3 counts and one numbered 4 does
// not.
bool BoardPicture::Makes(const Services::GeneratorConfig& config, int category, int upToNumber) {
    for (const Core::ItemData& made : config.Items())
        if (made.ItemType() == Core::ItemType::Standard && made.Category() == category && made.Number() <= upToNumber)
            return true;
    return false;
}

} // namespace Sim
