#pragma once

#include "data/items/ItemData.h"
#include "data/items/Vector2Int.h"

#include <unordered_map>
#include <vector>

namespace Core {
class Generator;
}

namespace Data {
class MultipleItemsTaskProgress;
}

namespace Services {
class GeneratorConfig;
}

namespace Sim {

class GameDriver;

// What the player sees at one moment, read from the game screen's board and orders.
class BoardPicture {
public:
    struct Piece {
        Core::Vector2Int Cell;
        Core::ItemData Item;
        // The generator behaviour of a generator, with its live charge; null otherwise.
        const Core::Generator* Generator = nullptr;
    };
    // One requirement of an open order that the board does not hold yet.
    struct Missing {
        Data::MultipleItemsTaskProgress* Order = nullptr;
        Core::ItemData Item;
        int Amount = 0;
        int Current = 0;
    };

    static BoardPicture Take(const GameDriver& game);

    // Items on open cells, in grid order (x, then y).
    std::vector<Piece> Pieces;
    int OpenCells = 0;
    int FreeCells = 0;
    // The open orders as the strip shows them: collected first, then fuller first.
    std::vector<Data::MultipleItemsTaskProgress*> Orders;
    std::vector<Missing> Missings;
    // Everything the open orders ask for together, and what the board holds as they count it.
    std::unordered_map<Core::ItemData, int> Need;
    std::unordered_map<Core::ItemData, int> Have;

    // Unlocked standard items of that kind beyond what the open orders ask for.
    int Spare(const Core::ItemData& item) const;
    bool Needed(const Core::ItemData& item) const { return Need.contains(item); }
    // Does the generator's list hold an item of that category up to that number?
    static bool Makes(const Services::GeneratorConfig& config, int category, int upToNumber);
};

} // namespace Sim
