#pragma once

#include "data/items/Vector2Int.h"

#include <functional>
#include <vector>

namespace UI {

// Where the puffs of one closed board area go, so that the closed board reads as a
// landscape of clouds rather than a grid of equal tiles: each cell's puff differs a
// little in size, turn, place and shade (the same every start, from the cell and the
// level), bigger puffs behind fill the seams between neighbours and between clouds, and
// along the edge where the area meets open cells the puffs are smaller and drawn back, so
// the edge billows; towards other clouds they reach out to meet them. The padlock stands
// on the edge where the area meets the board opened before it, near the area's middle.
// Positions are in cells, on the board's own axes (x right, y up, cell (0, 0) at 0, 0).
class CloudLandscape {
public:
    // Shade: the mass's shadow on the board; Rim: the one outline round the mass; Bed:
    // flat fills under the puffs so that no board shows between them (kept back from the
    // edge the player sees, where only puffs show); Back: the wide puffs over the seams;
    // Body: each cell's own.
    enum class Layer { Shade, Rim, Bed, Back, Body };

    struct Puff {
        Layer Depth = Layer::Body;
        float X = 0;
        float Y = 0;
        // Width (and height, unless Tall is set), in cells.
        float Size = 1;
        // Degrees, anticlockwise.
        float Turn = 0;
        // 1 for the picture's own colours, less for a darker puff.
        float Light = 1;
        // Which of the puff pictures (Shapes).
        int Shape = 0;
        // On the mass's edge (a side not of the area), where the outline shows.
        bool Edge = false;
        // A bed's height, in cells, when it is not square.
        float Tall = 0;
    };

    static constexpr const char* Shapes[] = {"UI/cloud", "UI/cloud_wide", "UI/cloud_heap"};

    // The level whose area holds a cell (1 for the cells open from the start).
    using LevelOf = std::function<int(Core::Vector2Int)>;

    // Back to front: shades, rims, beds, back puffs, then the cells' own puffs from the top row down.
    // `open` is the player level: the cells of that level and below are open.
    static std::vector<Puff> Lay(const std::vector<Core::Vector2Int>& area, int level, int open, const LevelOf& levelOf);
    // The cell of the area for its padlock: one that borders cells open before it, the one
    // nearest the area's middle; the middle's nearest cell when none borders them.
    static Core::Vector2Int PadlockCell(const std::vector<Core::Vector2Int>& area, int level, const LevelOf& levelOf);

private:
    static bool Borders(Core::Vector2Int cell, int level, const LevelOf& levelOf);
};

} // namespace UI
